#pragma once

#include <string>

#include "frame/utilities/TimeSpanSerializable.h"
#include "platform/LocalNotifications.h"

namespace gridlash {

/// The data asset of one reminder.
class NotificationAsset {
public:
    static void Describe(Type<NotificationAsset>& type);

    int NotificationID() const { return _id; }
    /// In the current language, and due after the delay from now.
    Notification CreateNotification() const;

private:
    int _id = -1;
    /// These two are keys of the text tables.
    std::string _title;
    std::string _message;
    TimeSpanSerializable _delay;
};

}  // namespace gridlash
