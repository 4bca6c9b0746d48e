#pragma once

#include "engine/ui/PointerTarget.h"

namespace gridlash {

/// A value within a range, shown from left to right. One that is not interactable is a progress bar.
class Slider : public PointerTarget {
public:
    static void Describe(Type<Slider>& type);

    float Value() const { return value; }

    /// Clamps it to the range.
    void SetValue(float newValue);

    bool TakesDrags() const override { return true; }
    void OnGrab(Vec2 point) override { OnDrag(point); }
    void OnDrag(Vec2 point) override;

private:
    void OnCreate() override;
    void Show();

    float minValue = 0;
    float maxValue = 1;
    float value = 0;

    /// The fill covers its parent up to the value; the handle sits there in its own. Both are optional.
    Handle<RectTransform> fill;
    Handle<RectTransform> handle;
    EventList<float> onValueChanged;
};

}  // namespace gridlash
