/*
 * Sends the game's local notifications through one channel, which OnCreate registers. The static
 * functions need no instance of their own, yet they all send on that channel, so it has to be
 * registered first. Each send passes through SetNotificationIcons, which spares callers from
 * filling in the icons.
 */
#include "services/reminders/NotificationManager.h"

#include "engine/core/Log.h"
#include "engine/core/Names.h"

namespace gridlash {

void NotificationManager::OnCreate() {
    Owner().KeepAcrossScenes();
    LocalNotifications::RegisterChannel({.id = NOTIFICATIONS_CHANNEL,
                                         .name = "Gridlash Notifications",
                                         .description = "Gridlash Notifications",
                                         .importance = NotificationImportance::High,
                                         .vibration = true,
                                         .lights = true});
}

int NotificationManager::RegisterNotification(const Notification& notification) {
    return LocalNotifications::Send(SetNotificationIcons(notification), NOTIFICATIONS_CHANNEL);
}

void NotificationManager::RegisterNotificationExplicit(const Notification& notification, int id) {
    LocalNotifications::Send(SetNotificationIcons(notification), NOTIFICATIONS_CHANNEL, id);
}

void NotificationManager::UpdateScheduledNotification(const Notification& notification, int id) {
    // Without this check, updating a reminder that was already delivered would send it again.
    if (IsNotificationScheduled(id)) {
        LocalNotifications::Send(SetNotificationIcons(notification), NOTIFICATIONS_CHANNEL, id);
    }
}

// True for the Scheduled status alone; any other status counts as not waiting. Both lines are
// logged on each call, so an update by AttendanceNotificationsManager, which asks first, logs them
// twice.
bool NotificationManager::IsNotificationScheduled(int id) {
    const NotificationStatus status = LocalNotifications::Status(id);
    const bool scheduled = status == NotificationStatus::Scheduled;
    Log::Info("status: {}", NameOf(status));
    Log::Info("isCheduled: {}", scheduled);
    return scheduled;
}

// Works on its own copy: icons set by the caller are overwritten there, and the caller's object
// stays as it was.
Notification NotificationManager::SetNotificationIcons(Notification notification) {
    notification.smallIcon = SMALL_ICON;
    notification.largeIcon = LARGE_ICON;
    return notification;
}

}  // namespace gridlash
