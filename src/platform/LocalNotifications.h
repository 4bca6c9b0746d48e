#pragma once

#include <string>

#include "platform/Calendar.h"

namespace gridlash {

enum class NotificationImportance { Low, Default, High };
enum class NotificationStatus { Unavailable, Unknown, Scheduled, Delivered };

/// A kind of notification, as the system's settings list it.
struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    NotificationImportance importance = NotificationImportance::Default;
    bool vibration = false;
    bool lights = false;
};

/// A message that the system shows at a set time, whether or not the game is running.
struct Notification {
    std::string title;
    std::string text;
    Calendar::LocalTime fireTime;
    std::string smallIcon = {};
    std::string largeIcon = {};
};

/// The system's notification service, which only Android has; elsewhere nothing here has any effect.
/// This stand-in keeps the schedule in the data folder and shows nothing. A notification counts as
/// delivered once its time has come.
namespace LocalNotifications {

void RegisterChannel(const NotificationChannel& channel);

/// Gives the id that was chosen for it, or -1 where there is no service.
int Send(const Notification& notification, const std::string& channelId);
/// Takes the place of any other with that id.
void Send(const Notification& notification, const std::string& channelId, int id);

NotificationStatus Status(int id);
void CancelAllDisplayed();

}  // namespace LocalNotifications

}  // namespace gridlash
