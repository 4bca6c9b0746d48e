/*
 * Moves a panel's shadow, body and optional top bar between hidden and shown.
 * SetStartingAnimationValues comes first, as it measures the width that the hidden place depends
 * on. AnimatePanel then moves everything at once, while ComeIn prepares the pictures and leaves
 * the two entry halves to a routine. That routine's handle is kept so that sliding out can stop
 * it.
 */
#include "screens/common/SlidingPanel.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRule.h"

namespace gridlash {
namespace {

constexpr float hiddenTopY = 250;

}  // namespace

void SlidingPanel::Describe(Type<SlidingPanel>& type) {
    type.Needs<Canvas>();
    type.Required("ShadowPanel", &SlidingPanel::ShadowPanel);
    type.Required("ScalableContent", &SlidingPanel::ScalableContent);
    type.Field("TopPanel", &SlidingPanel::TopPanel);
    type.State("ScreenWidth", &SlidingPanel::ScreenWidth);
    type.Operation("SetStartingAnimationValues", &SlidingPanel::SetStartingAnimationValues);
    type.Operation("AnimatePanel", &SlidingPanel::AnimatePanel);
}

void SlidingPanel::OnDestroy() {
    Canvas::LetGoOf(Owner());
}

void SlidingPanel::SetStartingAnimationValues() {
    // Measured before HiddenX is used: a width of 1080 hides the body at 1080 on the right or
    // -1080 on the left, but a width still at 0 would leave it in view.
    ScreenWidth = Require<Canvas>().Size().x;
    FadingTween(0);
    SlidingTween(HiddenX());
    if (TopPanel) SlidingTopTween(hiddenTopY);
}

void SlidingPanel::KeepWhatItCovers() const {
    for (Canvas* canvas : Scene::FindAll<Canvas>()) {
        // Skips canvases that are not running and those inside this panel, which ComeIn has
        // already prepared.
        if (canvas->IsRunning() && !canvas->Owner().IsWithin(Owner()))
            Canvas::PrepareToShow(canvas->Owner(), {.hidden = Hidden::Skipped});
    }
}

void SlidingPanel::ComeIn() {
    // Its pictures are made beside the frames in which it comes in, at the sizes that its parts have now
    // that they have all come to life, laid out as the frame will show them.
    RebuildLayout(Owner());
    TaskGroup prepared = Canvas::PrepareToShow(Owner());
    KeepWhatItCovers();
    comingIn = StartRoutine(
        ComeInOncePrepared(std::move(prepared), {this, &SlidingPanel::DimIn}, {this, &SlidingPanel::MoveIn}));
}

void SlidingPanel::AnimatePanel(bool goesIn) {
    if (!goesIn) return MoveOut();
    DimIn();
    MoveIn();
}

void SlidingPanel::DimIn() {
    FadeShadow(0.4f, 0, true);
}

void SlidingPanel::MoveIn() {
    SlideTopPanel(0.3f, 0, true);
    SlideSections(0.4f, 0, true);
}

void SlidingPanel::MoveOut() {
    // The delay and the fade add up to 0.3 seconds, as long as the top bar takes, and match
    // exitSeconds. Keep them in step when changing one.
    FadeShadow(0.2f, 0.1f, false);
    SlideTopPanel(0.3f, 0, false);
    SlideSections(0.2f, 0, false);
}

void SlidingPanel::FadeShadow(float time, float delay, bool fadesIn) {
    // Starting from the present alpha lets a panel turn back halfway without a jump.
    StartTween({ShadowPanel->alpha, fadesIn ? 1.0f : 0.0f, time, delay, Ease::Linear},
               &SlidingPanel::FadingTween);
}

void SlidingPanel::SlideTopPanel(float time, float delay, bool slidesIn) {
    if (!TopPanel) return;
    // The bar rests at 0 and hides 250 above it.
    StartTween({TopPanel->AnchoredPosition().y, slidesIn ? 0 : hiddenTopY, time, delay, Ease::OutCubic},
               &SlidingPanel::SlidingTopTween);
}

void SlidingPanel::SlideSections(float time, float delay, bool slidesIn) {
    // Stops an entry still waiting for its pictures, which would otherwise bring the panel back in
    // after it left. A MoveOut override that does not call this has to see to that itself.
    if (!slidesIn) StopRoutine(comingIn);
    StartTween({ScalableContent->AnchoredPosition().x, slidesIn ? 0 : HiddenX(), time, delay, Ease::OutQuad},
               &SlidingPanel::SlidingTween);
}

}  // namespace gridlash
