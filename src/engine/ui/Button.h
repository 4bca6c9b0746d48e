#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/PointerTarget.h"

namespace gridlash {

/// How a button shows that it is not interactable.
enum class ButtonTransition { None, Tint, SpriteSwap };

/// Sinks while it is pressed, and calls its listeners when it is released. Sinking is a matter of drawing
/// alone, so the object's position and scale are free to be animated.
class Button : public PointerTarget {
public:
    static void Describe(Type<Button>& type);

    void Prepare(Painter& painter) override;
    void OnPointerDown() override { SetHeld(true); }
    void OnPointerEnter() override { SetHeld(true); }
    void OnPointerExit() override { SetHeld(false); }
    void OnPointerUp() override { SetHeld(false); }
    void OnClick() override;
    /// Looks at the listeners of `Clicked` too, which takes a look through the scene.
    bool Calls(std::string_view typeAndOperation) const override;

    /// The picture that its image shows at rest while it is interactable or not, as a rehearsal is to take
    /// it (Rehearsed::pictures).
    Sprite PictureWhen(bool isInteractable) const;

    /// For listeners in code; raised after the template's `onClick`.
    Signal<> Clicked;

    ButtonTransition transition = ButtonTransition::Tint;

    /// Shown by the object's image while the button is held.
    Sprite pressedSprite;

private:
    void OnDisable() override { SetHeld(false); }
    void SetHeld(bool held);

    /// From 0 at rest to 1 fully pressed; it springs a little past 0 on the way up.
    float Depth() const;

    EventList<> onClick;
    bool sinks = true;
    Color disabledColor{0.7f, 0.7f, 0.75f};
    Sprite disabledSprite;

    bool isHeld = false;
    std::optional<double> releaseTime;
};

}  // namespace gridlash
