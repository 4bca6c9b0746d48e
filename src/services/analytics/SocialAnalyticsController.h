#pragma once

#include "engine/scene/Component.h"

namespace gridlash {

/// Tells the social network each time the player opens the game or comes back to it, once they have agreed to
/// it: nothing reaches the network before that.
class SocialAnalyticsController : public Component {
    void OnCreate() override;
    void OnPauseChanged(bool paused);
    Routine ReportOnceConsented();
};

}  // namespace gridlash
