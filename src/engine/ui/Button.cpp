/*
 * Turns pointer events into a held state, and that state into a drawing offset, scale and tint.
 * `SetHeld` records when the button was let go, `Depth` works out from it how far the button is
 * still sunk, and `Prepare` applies this to the painter at each drawing. `Prepare` has to run
 * before the object's image is painted, because it chooses the image's `overrideSprite`.
 */
#include "engine/ui/Button.h"

#include "engine/core/Text.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"

namespace gridlash {
namespace {

constexpr float sinkDistance = 7;
constexpr Vec2 sunkScale{0.96f, 0.93f};
constexpr Color sunkTint{0.9f, 0.9f, 0.92f};
constexpr float riseTime = 0.18f;

}  // namespace

void Button::Describe(Type<Button>& type) {
    type.Extends<PointerTarget>();
    type.Field("onClick", &Button::onClick);
    type.Field("sinks", &Button::sinks);
    type.Field("transition", &Button::transition);
    type.Field("disabledColor", &Button::disabledColor);
    type.Field("pressedSprite", &Button::pressedSprite);
    type.Field("disabledSprite", &Button::disabledSprite);
}

void Button::OnClick() {
    onClick.Invoke();
    Clicked();
}

bool Button::Calls(std::string_view typeAndOperation) const {
    if (onClick.Calls(typeAndOperation)) return true;
    // Without a live listener there is nothing to find, which spares the search through the scene.
    if (!Clicked.AnyListener([](const Callback<>& listener) { return bool(listener); })) return false;

    const auto [typeName, operationName] = SplitFirst(typeAndOperation, '.');
    // A listener added in code carries no name, so the name is resolved on each component of that
    // type and the resulting owner and method are compared with the listeners.
    for (Component* component : Scene::FindAll<Component>()) {
        if (!component->GetType().Is(typeName)) continue;
        const BoundOperation operation = component->FindOperation(operationName);
        if (!operation) continue;
        const LifeSign owner = component->Life();
        if (Clicked.AnyListener(
                [&](const Callback<>& listener) { return listener.Calls(owner, operation.info->method); })) {
            return true;
        }
    }
    return false;
}

Sprite Button::PictureWhen(bool isInteractable) const {
    const Image* image = Get<Image>();
    if (!image) return {};
    const bool swapped = !isInteractable && transition == ButtonTransition::SpriteSwap && disabledSprite;
    return swapped ? disabledSprite : image->sprite;
}

void Button::SetHeld(bool held) {
    // Only the change from held to not held sets the time, so a pointer that leaves and is then
    // released does not start the rise twice.
    if (std::exchange(isHeld, held) && !held) releaseTime = Time::RealNow();
}

float Button::Depth() const {
    if (isHeld) return 1;
    if (!releaseTime) return 0;
    // After `riseTime` the clamp keeps the ease at its end, so `releaseTime` need not be reset.
    return 1 - Eased(Ease::OutBack, Clamp01(static_cast<float>(Time::RealNow() - *releaseTime) / riseTime));
}

void Button::Prepare(Painter& painter) {
    if (Image* image = disabledSprite || pressedSprite ? Get<Image>() : nullptr) {
        const bool swapped = !interactable && transition == ButtonTransition::SpriteSwap;
        image->overrideSprite = swapped ? disabledSprite : Sprite();
        // A button that is disabled while held keeps its disabled picture.
        if (isHeld && !swapped) image->overrideSprite = pressedSprite;
    }
    if (!interactable && transition == ButtonTransition::Tint) painter.Tint(disabledColor);

    const float depth = sinks ? Depth() : 0;
    if (depth == 0) return;
    const Vec2 center = GetRect().LocalRect().Center();
    // Unclamped because `depth` dips below 0 on the way up: at -0.1 the width is scaled by 1.004.
    const Vec2 scale = LerpUnclamped(Vec2(1), sunkScale, depth);
    // Scaling works from the origin, so `center - center * scale` keeps the centre in place. With
    // a centre of (50, 20) at full depth that is (2, 1.4), and sinking by 7 makes it (2, -5.6).
    painter.Transform(Affine::Of(center - center * scale - Vec2(0, sinkDistance * depth), 0, scale));
    painter.Tint(Lerp(Color::White(), sunkTint, depth));
}

}  // namespace gridlash
