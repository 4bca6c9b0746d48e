#pragma once

#include "engine/scene/Component.h"
#include "platform/LocalNotifications.h"

namespace gridlash {

/// The game's notification channel. When the game starts, it clears the notifications on display.
class NotificationManager : public Component {
public:
    static constexpr auto NOTIFICATIONS_CHANNEL = "gridlash_notifications";
    static constexpr auto SMALL_ICON = "icon_0";
    static constexpr auto LARGE_ICON = "icon_1";

    /// Gives the id that the platform chose.
    static int RegisterNotification(const Notification& notification);
    static void RegisterNotificationExplicit(const Notification& notification, int id);
    /// Does nothing unless that id is still waiting for its time.
    static void UpdateScheduledNotification(const Notification& notification, int id);
    static bool IsNotificationScheduled(int id);
    static Notification SetNotificationIcons(Notification notification);

private:
    void OnCreate() override;
    void OnStart() override { LocalNotifications::CancelAllDisplayed(); }
};

}  // namespace gridlash
