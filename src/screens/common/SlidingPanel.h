#pragma once

#include "engine/ui/CanvasGroup.h"

namespace gridlash {

/// Base of the full-screen panels whose backdrop dims while the body slides in from the side and the top
/// bar drops in. Every tween starts from wherever its part stands.
class SlidingPanel : public Component {
public:
    static void Describe(Type<SlidingPanel>& type);

    /// Puts everything out of sight.
    void SetStartingAnimationValues();

    /// Comes in or goes out; a panel that wants another timing overrides the halves below.
    void AnimatePanel(bool goesIn);

    /// Dims at once, which answers the tap that opened the panel in its first frame; the rest comes in once
    /// the workers have made what it shows, for a few frames at most, so that no frame has to make its
    /// pictures there and then. All at once when they are made, or no pool runs. Sliding out stops a coming
    /// in that waits.
    void ComeIn();

    void FadeShadow(float time, float delay, bool fadesIn);
    void SlideTopPanel(float time, float delay, bool slidesIn);
    void SlideSections(float time, float delay, bool slidesIn);

protected:
    enum class Side { Left = -1, Right = 1 };

    /// How long the usual exit takes.
    static constexpr float exitSeconds = 0.3f;

    explicit SlidingPanel(Side entrySide = Side::Right) : entrySide(entrySide) {}

    /// The entry's first half, which shows no picture of the panel's own.
    virtual void DimIn();
    /// The entry's second half, which shows the pictures.
    virtual void MoveIn();
    virtual void MoveOut();

    virtual void FadingTween(float alpha) { ShadowPanel->alpha = alpha; }
    void SlidingTopTween(float y) { TopPanel->SetAnchoredY(y); }
    void SlidingTween(float x) { ScalableContent->SetAnchoredX(x); }

    Handle<CanvasGroup> ShadowPanel;
    Handle<RectTransform> ScalableContent;
    /// Optional.
    Handle<RectTransform> TopPanel;

    /// In the units of the panel's canvas.
    float ScreenWidth = 0;

    /// Once it has gone, nothing can show what it showed.
    void OnDestroy() override;

private:
    float HiddenX() const { return static_cast<float>(entrySide) * ScreenWidth; }
    /// What it covers shows again the moment it slides out, though nothing draws it meanwhile (a camera
    /// that draws into a covered texture rests): its pictures are kept for the scene, so that the frame in
    /// which it goes need not make them again.
    void KeepWhatItCovers() const;

    Side entrySide;
    RoutineHandle comingIn;
};

}  // namespace gridlash
