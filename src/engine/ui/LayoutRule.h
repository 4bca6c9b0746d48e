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

/// Fills its parent, less what a notch takes from the screen.
class SafeArea : public LayoutRule {
public:
    static void Describe(Type<SafeArea>& type) { type.Extends<Element>(); }

    void Apply() override;

private:
    void OnCreate() override { Apply(); }
};

}  // namespace gridlash
