#pragma once

#include <vector>

#include "engine/core/Asset.h"
#include "engine/scene/Component.h"
#include "services/reminders/NotificationAsset.h"

namespace gridlash {

/// Pushes the reminders to come back into the future, so that they only reach a player who stays away.
class AttendanceNotificationsManager : public Component {
public:
    static void Describe(Type<AttendanceNotificationsManager>& type);

private:
    void OnStart() override;

    std::vector<Asset<NotificationAsset>> _attendanceNotifications;
};

}  // namespace gridlash
