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

    /// The usual timing; a panel that wants another overrides this with the three calls below.
    virtual void AnimatePanel(bool goesIn);

    /// AnimatePanel(true), once the workers have made what the panel shows, for a few frames at most: until
    /// then it stays out of sight, and no frame has to make its pictures there and then. At once when the
    /// workers are idle, or not running. Sliding out stops a coming in that waits.
    void ComeIn();

    void FadeShadow(float time, float delay, bool fadesIn);
    void SlideTopPanel(float time, float delay, bool slidesIn);
    void SlideSections(float time, float delay, bool slidesIn);

protected:
    enum class Side { Left = -1, Right = 1 };

    /// How long the usual exit takes.
    static constexpr float exitSeconds = 0.3f;

    explicit SlidingPanel(Side entrySide = Side::Right) : entrySide(entrySide) {}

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
    Routine ComeInOncePrepared(TaskGroup prepared);

    Side entrySide;
    RoutineHandle comingIn;
    /// What it shows, begun as it is set up to come in.
    TaskGroup prepared;
};

}  // namespace gridlash
