#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Label.h"

namespace gridlash {

/// Counts the coins collected in a level, and gives a little jump for each.
class CoinsCounter : public Component {
public:
    static void Describe(Type<CoinsCounter>& type);

    int CoinsCount() const { return counterValue; }
    void IncrementCounter();
    void UpdateCounter();

private:
    static constexpr float rotationHold = 0.05f;
    static constexpr float scaleHold = 0.02f;

    void OnCreate() override;
    void OnFrame() override;

    // How quickly things settle again, per second.
    float plankScaleRetractModifier = 8;
    float imageScaleRetractModifier = 6;
    float plankRotationRetractModifier = 6;

    // What each coin adds, and the limits.
    float plankScaleModifier = 1.08f;
    float imageScaleModifier = 1.2f;
    float angleGain = 12;
    float plankMaxScale = 1.2f;
    float imageMaxScale = 1.5f;
    float plankMaxAngle = 35;

    Handle<Object> CounterPlank;
    Handle<Object> CounterImage;
    Handle<Label> CounterText;

    /// Seconds left until the settling begins.
    float rotationDelay = rotationHold;
    float scaleDelay = scaleHold;
    int counterValue = 0;
    Vec2 baseScale{1};
    float baseRotation = 0;
};

}  // namespace gridlash
