/*
 * Sets every listed reminder anew when the component starts, due its full delay from now. With a
 * delay of 24 hours, a start after 20 hours moves the reminder to hour 44.
 */
#include "services/reminders/AttendanceNotificationsManager.h"

#include "services/reminders/NotificationManager.h"

namespace gridlash {

void AttendanceNotificationsManager::Describe(Type<AttendanceNotificationsManager>& type) {
    type.Field("_attendanceNotifications", &AttendanceNotificationsManager::_attendanceNotifications);
}

void AttendanceNotificationsManager::OnStart() {
    for (const auto& reminder : _attendanceNotifications) {
        const int id = reminder->NotificationID();
        // An update does nothing for an id that is not waiting, so such a reminder has to be
        // registered instead.
        if (NotificationManager::IsNotificationScheduled(id)) {
            NotificationManager::UpdateScheduledNotification(reminder->CreateNotification(), id);
        } else {
            NotificationManager::RegisterNotificationExplicit(reminder->CreateNotification(), id);
        }
    }
}

}  // namespace gridlash
