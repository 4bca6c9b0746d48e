#pragma once

#include "engine/ui/Element.h"

namespace gridlash {

/// Base of what sizes its own rectangle or places those of its children. Rules are applied at the end of
/// every frame, innermost first; one that finds everything in place changes nothing.
class LayoutRule : public Element {
public:
    /// Applies every running rule.
    static void ApplyAll();

    virtual void Apply() = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Applies the rules on and below `object` now, for code that needs the result within the frame.
void RebuildLayout(const Object& object);

/// Sizes a label's rectangle to its text: the height if it wraps, else the width.
class TextFitter : public LayoutRule {
public:
    static void Describe(Type<TextFitter>& type);

    void Apply() override;

private:
    /// Beyond this the text shrinks instead.
    std::optional<float> maxLength;
};

/// Scales its object down, never up, until its rectangle fits in its parent's. Put it after the rule on the
/// same object that sizes that rectangle, if any.
class ShrinkToFit : public LayoutRule {
public:
    static void Describe(Type<ShrinkToFit>& type) { type.Extends<Element>(); }

    void Apply() override;
};

/// Fills its parent, less what a notch and the covers in front of its canvas take from the screen.
class SafeArea : public LayoutRule {
public:
    static void Describe(Type<SafeArea>& type) { type.Extends<Element>(); }

    void Apply() override;

private:
    void OnCreate() override { Apply(); }
};

/// Marks something that lies over the game along the top or the bottom edge of the screen, as a banner does.
/// The safe areas of the canvases under its own leave out the strip that it takes.
class ScreenCover : public Element {
public:
    static void Describe(Type<ScreenCover>& type) { type.Extends<Element>(); }

    /// What the covers in front of a canvas of that sorting order leave of `area`, in pixels.
    static Rect Uncovered(Rect area, int sortingOrder);

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace gridlash
