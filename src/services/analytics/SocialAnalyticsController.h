#pragma once

#include "engine/scene/Component.h"

namespace gridlash {

/// Tells the social network each time the player opens the game or comes back to it.
class SocialAnalyticsController : public Component {
    void OnCreate() override;
    void OnPauseChanged(bool paused);
};

}  // namespace gridlash
