#pragma once

#include "engine/scene/Component.h"

namespace gridlash {

/// Squashes an element and lets it spring back at intervals, to catch the eye.
class UI_SquishingTransform : public Component {
public:
    static void Describe(Type<UI_SquishingTransform>& type);

    /// It does so by itself at its start; each call adds a round of squashes.
    void StartSquishing() { StartRoutine(SquishForever()); }

    /// A squash is followed by its release.
    void SquishSkinButton(bool squish);

private:
    void OnStart() override;
    Routine SquishForever();
    void SquishingTween(float amount);

    Handle<Object> targetTransform;
    Vec2 startingScale{1};
    float squishStrength = 0.2f;
    float squishingTime = 0.4f;
    float squishingStartDelay = 1;

    /// The rest between two squashes.
    float squishingIntersectionDelay = 1;
    Ease squishEase = Ease::OutBack;
};

}  // namespace gridlash
