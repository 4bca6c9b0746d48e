/*
 * Keeps a value within its range and shows it by moving the anchors of the fill and the handle. A
 * drag or a grab becomes a value in OnDrag and passes through SetValue, which updates the picture
 * before it tells the listeners.
 */
#include "engine/ui/Slider.h"

#include <cmath>

namespace gridlash {

void Slider::Describe(Type<Slider>& type) {
    type.Extends<PointerTarget>();
    type.Field("minValue", &Slider::minValue);
    type.Field("maxValue", &Slider::maxValue);
    type.Field("value", &Slider::value);
    type.Field("fill", &Slider::fill);
    type.Field("handle", &Slider::handle);
    type.Field("onValueChanged", &Slider::onValueChanged);
    type.Operation("SetValue", &Slider::SetValue);
}

void Slider::OnCreate() {
    Show();
}

void Slider::SetValue(float newValue) {
    // NaN differs even from itself and would count as a change at each call, so it becomes the
    // minimum.
    newValue = std::isnan(newValue) ? minValue : glm::clamp(newValue, minValue, maxValue);
    const bool changed = newValue != std::exchange(value, newValue);
    Show();
    if (changed) onValueChanged.Invoke(value);
}

void Slider::OnDrag(Vec2 point) {
    const Rect track = GetRect().LocalRect();
    SetValue(Lerp(minValue, maxValue, (Owner().ToLocal(point).x - track.min.x) / track.Size().x));
}

void Slider::Show() {
    // In a range from 10 to 30 a value of 15 gives 0.25; an empty range gives 0.
    const float fraction = maxValue > minValue ? Clamp01((value - minValue) / (maxValue - minValue)) : 0;
    if (fill) {
        fill->SetAnchors({{0, 0}, {fraction, 1}});
        fill->Owner().SetActive(fraction > 0);
    }
    if (handle) handle->SetAnchors({{fraction, 0.5f}, {fraction, 0.5f}});
}

}  // namespace gridlash
