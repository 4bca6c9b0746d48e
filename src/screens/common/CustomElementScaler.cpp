/*
 * Rescales an element once, at its start, by the ratio between the screen's aspect and that of its
 * canvas's reference size. CustomElementScaler does the sum. CustomElementScalerThickAndThin only
 * compares the two aspects, adds a CustomElementScaler filled with the matching limits, and
 * removes itself. Both leave the element's scale alone when no canvas is found above it.
 */
#include "screens/common/CustomElementScaler.h"

#include <cmath>

#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"

namespace gridlash {
namespace {

/// None, with an error in the log, for an element that is on no canvas.
std::optional<float> ReferenceAspectFor(const Component& element, std::string_view error) {
    if (const Canvas* canvas = element.Owner().GetInParents<Canvas>()) {
        // Width over height, as in Screen::Aspect: 1080 by 1920 gives 0.5625.
        return canvas->ReferenceSize().x / canvas->ReferenceSize().y;
    }
    Log::Error("{}", error);
    return std::nullopt;
}

}  // namespace

void CustomElementScaler::Describe(Type<CustomElementScaler>& type) {
    type.Field("minScale", &CustomElementScaler::minScale);
    type.Field("maxScale", &CustomElementScaler::maxScale);
    type.Field("multiplierScale", &CustomElementScaler::multiplierScale);
    type.Field("ignoreMinScale", &CustomElementScaler::ignoreMinScale);
    type.Field("ignoreMaxScale", &CustomElementScaler::ignoreMaxScale);
    type.Field("inverseScale", &CustomElementScaler::inverseScale);
}

void CustomElementScaler::OnStart() {
    const auto reference = ReferenceAspectFor(*this, "CustomElementScaler need CanvasScaler to work");
    if (!reference) return;
    // With a reference of 0.5625, a screen of 0.75 gives about 1.33, or 0.75 when inverted.
    const float ratio = inverseScale ? *reference / Screen::Aspect() : Screen::Aspect() / *reference;
    // Builds on the scale the element already has, so the limits below bound the final scale and
    // not the ratio: 1.33 with a maxScale of 1 ends as 1.
    Vec2 scale = Owner().LocalScale() * ratio * multiplierScale;
    if (!ignoreMinScale) scale = glm::max(scale, minScale);
    // Applied last, so the upper limit wins if the two ever cross.
    if (!ignoreMaxScale) scale = glm::min(scale, maxScale);
    Owner().SetLocalScale(scale);
}

void CustomElementScalerThickAndThin::Describe(Type<CustomElementScalerThickAndThin>& type) {
    type.Field("sensitivyDetectionScreenSize",
               &CustomElementScalerThickAndThin::sensitivyDetectionScreenSize);
    type.Field("resizeMode", &CustomElementScalerThickAndThin::resizeMode);
    type.Field("minThickScale", &CustomElementScalerThickAndThin::minThickScale);
    type.Field("maxThickScale", &CustomElementScalerThickAndThin::maxThickScale);
    type.Field("multiplierThickScale", &CustomElementScalerThickAndThin::multiplierThickScale);
    type.Field("ignoreThickMinScale", &CustomElementScalerThickAndThin::ignoreThickMinScale);
    type.Field("ignoreThickMaxScale", &CustomElementScalerThickAndThin::ignoreThickMaxScale);
    type.Field("minThinScale", &CustomElementScalerThickAndThin::minThinScale);
    type.Field("maxThinScale", &CustomElementScalerThickAndThin::maxThinScale);
    type.Field("multiplierThinScale", &CustomElementScalerThickAndThin::multiplierThinScale);
    type.Field("ignoreThinMinScale", &CustomElementScalerThickAndThin::ignoreThinMinScale);
    type.Field("ignoreThinMaxScale", &CustomElementScalerThickAndThin::ignoreThinMaxScale);
}

void CustomElementScalerThickAndThin::OnStart() {
    const auto reference =
        ReferenceAspectFor(*this, "CustomElementScalerThickAndThin need CanvasScaler to work");
    if (!reference) return;
    // The new scaler does its sum in its own OnStart, so its fields have to be filled before that
    // runs.
    Configure(Owner().Add<CustomElementScaler>(), Classify(*reference));
    Remove();
}

CustomElementScalerThickAndThin::ScreenSize CustomElementScalerThickAndThin::Classify(
    float referenceAspect) const {
    const float difference = std::abs(Screen::Aspect() - referenceAspect);
    const float tolerance = std::abs(sensitivyDetectionScreenSize);
    // The second test lets a difference that rounding has pushed just past the tolerance still
    // count as equal.
    if (difference <= tolerance || Approximately(difference, tolerance)) return ScreenSize::Normal;
    return Screen::Aspect() < referenceAspect ? ScreenSize::Thick : ScreenSize::Thin;
}

void CustomElementScalerThickAndThin::Configure(CustomElementScaler& scaler, ScreenSize screenSize) const {
    if (screenSize == ScreenSize::Normal) {
        // With both limits at the present scale, the scaler's clamp returns that scale whatever
        // the ratio is. This relies on the ignore flags of a new scaler being false.
        scaler.minScale = scaler.maxScale = Owner().LocalScale();
        return;
    }
    const bool isThick = screenSize == ScreenSize::Thick;
    scaler.minScale = isThick ? minThickScale : minThinScale;
    scaler.maxScale = isThick ? maxThickScale : maxThinScale;
    scaler.multiplierScale = isThick ? multiplierThickScale : multiplierThinScale;
    scaler.ignoreMinScale = isThick ? ignoreThickMinScale : ignoreThinMinScale;
    scaler.ignoreMaxScale = isThick ? ignoreThickMaxScale : ignoreThinMaxScale;
    // The plain ratio is below 1 on a thick screen and above 1 on a thin one. So growing needs the
    // inverse on thick screens, and shrinking needs it on thin ones: at 0.45 against 0.5625,
    // ResizeBigger gives 1.25 and ResizeSmaller 0.8.
    scaler.inverseScale = isThick == (resizeMode == ResizeMode::ResizeBigger);
}

}  // namespace gridlash
