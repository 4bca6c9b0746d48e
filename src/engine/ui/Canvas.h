#pragma once

#include "engine/render/Rehearsal.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"

namespace gridlash {

/// Covers the screen and draws what is below it in tree order, for as long as it is enabled.
/// A canvas inside another is a screen of its own, with its own sorting order.
class Canvas : public Overlay {
public:
    static void Describe(Type<Canvas>& type);

    /// Pixels of the screen to one unit.
    float ScaleFactor() const;

    /// The screen, in units.
    Vec2 Size() const;

    Vec2 ReferenceSize() const { return referenceSize; }

    /// 0 keeps the reference width on every screen, 1 the reference height.
    float Match() const { return match; }
    void SetMatch(float widthOrHeight);

    /// The frontmost object of this canvas that catches a press at that point.
    Object* HitTest(Vec2 screenPoint) const;

    void Draw(Painter& painter) override;

    /// Begins the pictures (Sprite::Prepare) that `object` and all below it will show once they are
    /// switched on, the parts now off or faded out included (unless told to skip what is off), and those that
    /// cameras draw into the textures that it shows; returns their tasks. A canvas at its top is fitted to
    /// the screen first, as it will be when it is shown, and what is hidden is laid out. What has EntryScales
    /// is prepared at those scales. The scene is left as it was: what the rehearsal is to take otherwise, it
    /// is told.
    static TaskGroup PrepareToShow(Object& object, Rehearsed assumed = {});

    /// What `object` and all below it show, as PrepareToShow finds it, can no longer be shown: it goes first
    /// once the pictures are beyond their budget, unless it is shown or prepared again before that.
    static void LetGoOf(Object& object);

    /// A copy built hidden is fitted to the screen too, before what is below it is laid out.
    void Dress() override { FitScreen(); }

private:
    void OnCreate() override { FitScreen(); }
    void OnEnable() override { FitScreen(); }
    void OnLateFrame() override { FitScreen(); }
    void FitScreen();

    Vec2 referenceSize{1080, 1920};
    float match = 0;
};

}  // namespace gridlash
