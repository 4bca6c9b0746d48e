#pragma once

#include "engine/scene/Component.h"

namespace gridlash {

/// Scales its element once, within limits, by how much wider the screen is than the canvas's reference.
class CustomElementScaler : public Component {
public:
    static void Describe(Type<CustomElementScaler>& type);

    Vec2 minScale{0.3f};
    Vec2 maxScale{1};
    Vec2 multiplierScale{1};
    bool ignoreMinScale = false;
    bool ignoreMaxScale = false;

    /// By how much narrower it is instead.
    bool inverseScale = false;

private:
    void OnStart() override;
};

/// Hands its element to a CustomElementScaler, with separate limits for narrow ("thick") and wide ("thin")
/// screens, and then takes itself off.
class CustomElementScalerThickAndThin : public Component {
public:
    enum class ResizeMode { ResizeSmaller, ResizeBigger };
    enum class ScreenSize { Normal, Thick, Thin };

    static void Describe(Type<CustomElementScalerThickAndThin>& type);

private:
    void OnStart() override;
    ScreenSize Classify(float referenceAspect) const;
    void Configure(CustomElementScaler& scaler, ScreenSize screenSize) const;

    /// Aspect ratios this close to the reference count as equal to it.
    float sensitivyDetectionScreenSize = 0.001f;
    ResizeMode resizeMode = ResizeMode::ResizeSmaller;

    Vec2 minThickScale{0.3f};
    Vec2 maxThickScale{1};
    Vec2 multiplierThickScale{1};
    bool ignoreThickMinScale = false;
    bool ignoreThickMaxScale = false;

    Vec2 minThinScale{0.3f};
    Vec2 maxThinScale{1};
    Vec2 multiplierThinScale{1};
    bool ignoreThinMinScale = false;
    bool ignoreThinMaxScale = false;
};

}  // namespace gridlash
