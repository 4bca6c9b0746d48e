#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "gameplay/mechanisms/GuidewayWalker.h"

namespace gridlash {

/// Turns the gears of a track.
class GuidewayAnimation : public Component {
public:
    static void Describe(Type<GuidewayAnimation>& type);

private:
    void OnCreate() override;
    void OnFrame() override;

    float rotationSpeed = 60;
    Handle<Object> lineHolder;
    std::vector<Handle<Object>> gears;
};

/// Marks the gear that rides a track; this one does not turn.
class GuidewayPlatformAnimation : public Component {
public:
    static void Describe(Type<GuidewayPlatformAnimation>& type);

private:
    void OnCreate() override;

    Handle<Object> gearTransform;
    float rotationSpeed = 25;
    Handle<GuidewayWalker> walker;
};

}  // namespace gridlash
