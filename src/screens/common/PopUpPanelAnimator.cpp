/*
 * Plays a pop-up's entry and exit as overlapping tweens for its background, panel, content and
 * optional exit button. SetStartingValues has to come first: it finds the canvas groups and
 * records the finished position and height that both animations use. The exit runs on a fixed
 * clock and destroys the owner when its longest tween is due to end.
 */
#include "screens/common/PopUpPanelAnimator.h"

namespace gridlash {
namespace {

constexpr float exitSeconds = 0.7f;

}  // namespace

void PopUpPanelAnimator::Describe(Type<PopUpPanelAnimator>& type) {
    type.Field("exitButtonTransform", &PopUpPanelAnimator::exitButtonTransform);
    type.Required("panelTransform", &PopUpPanelAnimator::panelTransform);
    type.Required("panelContentTransform", &PopUpPanelAnimator::panelContentTransform);
    type.Required("backgroundTransform", &PopUpPanelAnimator::backgroundTransform);
    type.Field("panelStartingPos", &PopUpPanelAnimator::panelStartingPos);
    type.State("panelFinishingPos", &PopUpPanelAnimator::panelFinishingPos);
    type.State("panelContentStartingHeight", &PopUpPanelAnimator::panelContentStartingHeight);
    type.State("panelContentFinishingHeight", &PopUpPanelAnimator::panelContentFinishingHeight);
    type.Operation("SetStartingValues", &PopUpPanelAnimator::SetStartingValues);
    type.Operation("AppearPopUp", &PopUpPanelAnimator::AppearPopUp);
    type.Operation("DisappearPopUp", &PopUpPanelAnimator::DisappearPopUp);
}

void PopUpPanelAnimator::SetStartingValues() {
    // Found first, because FadingShadowTween writes through this handle.
    backgroundCanvasGroup = &backgroundTransform->Require<CanvasGroup>();
    FadingShadowTween(0);
    if (exitButtonTransform) {
        exitButtonCanvasGroup = &exitButtonTransform->Require<CanvasGroup>();
        exitButtonCanvasGroup->alpha = 0;
    }
    // Measured before the next line overwrites it, as is the position below. A second call after
    // hiding would record the hidden look as the finished one.
    panelContentFinishingHeight = panelContentTransform->Height();
    ExtendingTween(panelContentStartingHeight);
    panelFinishingPos = panelTransform->AnchoredPosition();
    SlidingTween(panelStartingPos);
}

void PopUpPanelAnimator::AppearPopUp() {
    StartTween({.from = backgroundCanvasGroup->alpha, .to = 1, .time = 0.5f, .ease = Ease::Linear},
               &PopUpPanelAnimator::FadingShadowTween);
    StartTween({.from = panelStartingPos, .to = panelFinishingPos, .time = 0.3f, .ease = Ease::OutBack},
               &PopUpPanelAnimator::SlidingTween);
    // The parts follow one another: the panel slides until 0.3 seconds, the content unrolls from
    // 0.15 to 0.55, and the exit button pops from 0.4 to 0.7.
    StartTween({.from = panelContentStartingHeight,
                .to = panelContentFinishingHeight,
                .time = 0.4f,
                .delay = 0.15f,
                .ease = Ease::OutBack},
               &PopUpPanelAnimator::ExtendingTween);
    if (exitButtonTransform) {
        StartTween({.time = 0.3f, .delay = 0.4f, .ease = Ease::OutBack},
                   &PopUpPanelAnimator::PoppingExitButtonTween);
    }
}

void PopUpPanelAnimator::DisappearPopUp() {
    // Starts from the present alpha, so a pop-up closed while still darkening does not flash to
    // full shade. The panel and its content start from their finished values instead.
    StartTween({.from = backgroundCanvasGroup->alpha, .to = 0, .time = exitSeconds, .ease = Ease::Linear},
               &PopUpPanelAnimator::FadingShadowTween);
    StartTween({.from = panelFinishingPos,
                .to = panelStartingPos,
                .time = 0.3f,
                .delay = 0.2f,
                .ease = Ease::OutBack},
               &PopUpPanelAnimator::SlidingTween);
    StartTween({.from = panelContentFinishingHeight,
                .to = panelContentStartingHeight,
                .time = 0.3f,
                .delay = 0.1f,
                .ease = Ease::OutBack},
               &PopUpPanelAnimator::ExtendingTween);
    if (exitButtonTransform) {
        StartTween({.from = 1, .to = 0, .time = 0.3f, .ease = Ease::OutBack},
                   &PopUpPanelAnimator::PoppingExitButtonTween);
    }
    // The fade of the background is the longest tween here, and the others end by 0.5 seconds.
    // Lengthen exitSeconds along with any tween that would outlast it.
    Owner().DestroyAfter(exitSeconds);
}

void PopUpPanelAnimator::PoppingExitButtonTween(float size) {
    // Opaque from half size on: 0.3 gives 0.6, and 0.5 gives 1. OutBack runs past its end value,
    // so the clamp keeps alpha within 0 and 1 while the scale overshoots.
    exitButtonCanvasGroup->alpha = Clamp01(2 * size);
    exitButtonTransform->Owner().SetLocalScale(Vec2(size));
}

}  // namespace gridlash
