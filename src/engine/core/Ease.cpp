#include "engine/core/Ease.h"

#include <cmath>
#include <numbers>

namespace gridlash {
namespace {

constexpr float pi = std::numbers::pi_v<float>;

// Each curve is given in its "in" form; the other two forms are mirrored from it.
float Quad(float t) {
    return t * t;
}
float Cubic(float t) {
    return t * t * t;
}
float Quart(float t) {
    return Quad(t) * Quad(t);
}
float Quint(float t) {
    return Cubic(t) * Quad(t);
}
float Sine(float t) {
    return 1 - std::cos(t * pi / 2);
}
float Expo(float t) {
    return std::exp2(10 * (t - 1));
}
float Elastic(float t) {
    return Expo(t) * std::cos((t - 1) * 2 * pi / 0.3f);
}

float Back(float t) {
    constexpr float overshoot = 1.70158f;
    return t * t * ((overshoot + 1) * t - overshoot);
}

float Bounce(float t) {
    const float fall = (1 - t) * 2.75f;
    if (fall < 1) return 1 - Quad(fall);
    if (fall < 2) return 0.25f - Quad(fall - 1.5f);
    if (fall < 2.5f) return 0.0625f - Quad(fall - 2.25f);
    return 0.015625f - Quad(fall - 2.625f);
}

/// In the order of the enumeration, which lists three forms of each.
constexpr float (*curves[])(float) = {Quad, Cubic, Quart, Quint, Sine, Expo, Back, Elastic, Bounce};
enum Form { In, Out, InOut, FormCount };

}  // namespace

float Eased(Ease ease, float fraction) {
    if (fraction <= 0) return 0;
    if (fraction >= 1) return 1;
    if (ease == Ease::Linear) return fraction;

    const int index = static_cast<int>(ease) - 1;
    const auto curve = curves[index / FormCount];
    if (index % FormCount == In) return curve(fraction);
    if (index % FormCount == Out) return 1 - curve(1 - fraction);
    return fraction < 0.5f ? curve(2 * fraction) / 2 : 1 - curve(2 - 2 * fraction) / 2;
}

}  // namespace gridlash
