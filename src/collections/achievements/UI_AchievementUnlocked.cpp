/*
 * Announces unlocked achievements with a banner, one at a time. The handler of the manager's
 * unlock event queues the definition and tries to start; while a banner is running that attempt
 * does nothing, and the end of PlaySequence tries again, so the queue empties itself. PlaySequence
 * strings together smaller routines for the banner, the trophy and the labels. These all run on
 * Animate and differ in their curve, their duration and the property that they set.
 */
#include "collections/achievements/UI_AchievementUnlocked.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "collections/achievements/AchievementsManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "frame/audio/AudioController.h"
#include "frame/language/LanguageController.h"

namespace gridlash {

namespace {

constexpr float pi = std::numbers::pi_v<float>;
// No width but full height, so that a label opens and closes sideways.
constexpr Vec2 squeezed{0, 1};
constexpr Vec2 whole{1, 1};

}  // namespace

void UI_AchievementUnlocked::Describe(Type<UI_AchievementUnlocked>& type) {
    type.Required("achievementImage", &UI_AchievementUnlocked::achievementImage);
    type.Required("achievementPanel", &UI_AchievementUnlocked::achievementPanel);
    type.Field("unlockedText", &UI_AchievementUnlocked::unlockedText);
    type.Field("achievementNameText", &UI_AchievementUnlocked::achievementNameText);
    type.Field("slideInTime", &UI_AchievementUnlocked::slideInTime);
    type.Field("imageDropDownTime", &UI_AchievementUnlocked::imageDropDownTime);
    type.Field("unlockedTextWait", &UI_AchievementUnlocked::unlockedTextWait);
    type.Field("nameTextWait", &UI_AchievementUnlocked::nameTextWait);
    type.Field("textFadeTime", &UI_AchievementUnlocked::textFadeTime);
    type.Field("slideOutTime", &UI_AchievementUnlocked::slideOutTime);
    type.Operation("StartAchievementAnimation", &UI_AchievementUnlocked::StartAchievementAnimation);
}

float UI_AchievementUnlocked::QuinticEaseOut(float p) {
    // Fast at first, then settling: 0 gives 0, 0.5 gives 1 - 0.03125 = 0.96875, and 1 gives 1.
    return std::pow(p - 1, 5.0f) + 1;
}

float UI_AchievementUnlocked::ElasticEaseOut(float p) {
    // Swings around 1 while the swing dies away. It begins at 0, since sin(-6.5 pi) is -1, reaches
    // about 1.34 at p = 2/13 and ends at 1, so a size driven by it overshoots for a moment.
    return std::sin(-13 * pi / 2 * (p + 1)) * std::exp2(-10 * p) + 1;
}

float UI_AchievementUnlocked::BackEaseOut(float p) {
    const float f = 1 - p;
    return 1 - (f * f * f - f * std::sin(f * pi));
}

void UI_AchievementUnlocked::OnCreate() {
    // Between toasts nothing of the banner is drawn, however deep the notch that it rests above.
    achievementPanel->Owner().SetActive(false);
    AchievementsManager::instance()->OnAchivementUnlock.Add(
        {this, &UI_AchievementUnlocked::AchievementUnlocked});
}

void UI_AchievementUnlocked::OnDestroy() {
    // The manager can already be gone when this object is destroyed, and then there is nothing to
    // unsubscribe from.
    if (AchievementsManager* manager = AchievementsManager::instance()) {
        manager->OnAchivementUnlock.Remove({this, &UI_AchievementUnlocked::AchievementUnlocked});
    }
}

void UI_AchievementUnlocked::AchievementUnlocked(const AchievementSaveData&,
                                                 const AchievementDefinition& definition) {
    // Only the address is queued, so the definition has to stay alive until its turn comes.
    achievementsQueue.push(&definition);
    StartAchievementAnimation();
}

void UI_AchievementUnlocked::StartAchievementAnimation() {
    // `animCoroutine` doubles as the busy flag: an achievement that arrives during a banner stays
    // in the queue until PlaySequence calls this method again.
    if (animCoroutine || achievementsQueue.empty()) return;
    const AchievementDefinition& definition = *achievementsQueue.front();
    achievementsQueue.pop();

    // Picture and name are set before the routine starts, because PlaySequence prepares the
    // panel's contents ahead of the slide.
    achievementImage->sprite = definition.trophyImage;
    achievementNameText->text =
        LanguageController::instance()->GetStringWithNewLines(definition.titleSectionName());
    animCoroutine = StartRoutine(PlaySequence());
}

template <class Step>
Routine UI_AchievementUnlocked::Animate(float time, float (*ease)(float), Step step) {
    // With a time of 0.5 and frames of 0.25 the steps are ease(0), ease(0.5) and then the closing
    // 1. A time of zero skips the loop, and with it the division, and goes straight to the end
    // value.
    for (float elapsed = 0; elapsed < time; elapsed += Time::Delta()) {
        step(ease(elapsed / time));
        co_await NextFrame();
    }
    step(1.0f);
}

float UI_AchievementUnlocked::NotchDepth() const {
    const RectTransform* area = achievementPanel->ParentRect();
    const Canvas* canvas = achievementPanel->Owner().GetInParents<Canvas>();
    if (!area || !canvas) return 0;
    const float top = area->Owner().ToWorld(area->LocalRect().max).y;
    // A screen 2400 pixels high whose area ends at 2300 gives 100 pixels, or 50 units at a scale
    // factor of 2. An area that reaches past the screen's top counts as 0.
    return std::max(0.0f, (Screen::Size().y - top) / canvas->ScaleFactor());
}

Routine UI_AchievementUnlocked::PlaySequence() {
    AudioController::instance()->Play("snd_achievement");
    achievementPanel->Owner().SetActive(true);
    const Vec2 rest = achievementPanel->AnchoredPosition();
    // The rest lies above the top of the safe area; the slide starts and ends as far above the screen's.
    const Vec2 hidden = rest + Vec2(0, NotchDepth());
    const Vec2 shown(rest.x, 0);
    achievementPanel->SetAnchoredPosition(hidden);
    unlockedText->Owner().SetLocalScale(squeezed);
    achievementNameText->Owner().SetLocalScale(squeezed);
    achievementImage->Owner().SetLocalScale(Vec2(0));
    // Its pictures and texts are made beside the frames in which it slides in, at the full size that the
    // trophy and the texts grow to (their EntryScales).
    Canvas::PrepareToShow(achievementPanel->Owner());

    co_await MoveBanner(hidden, shown, slideInTime);
    co_await PopTrophy();
    co_await ScaleLabel(unlockedText, squeezed, whole);
    co_await Seconds(unlockedTextWait);
    co_await ScaleLabel(unlockedText, whole, squeezed);
    co_await ScaleLabel(achievementNameText, squeezed, whole);
    co_await Seconds(nameTextWait);
    co_await MoveBanner(shown, hidden, slideOutTime);
    // The next banner reads its rest from the panel. Left at `hidden`, the panel would start
    // higher by the notch depth with every toast.
    achievementPanel->SetAnchoredPosition(rest);
    achievementPanel->Owner().SetActive(false);

    // This has to be cleared before the call below, which would otherwise take the banner for
    // still running and leave the queue waiting.
    animCoroutine = nullptr;
    StartAchievementAnimation();
}

Routine UI_AchievementUnlocked::MoveBanner(Vec2 from, Vec2 to, float time) {
    // The lambda refers to the parameters, which live in this routine's frame; awaiting Animate
    // here keeps that frame alive until the last step.
    const auto move = [&](float blend) { achievementPanel->SetAnchoredPosition(Lerp(from, to, blend)); };
    co_await NextFrame();
    co_await Animate(time, QuinticEaseOut, move);
}

Routine UI_AchievementUnlocked::ScaleLabel(Handle<Label> label, Vec2 from, Vec2 to) {
    const auto scale = [&](float blend) { label->Owner().SetLocalScale(Lerp(from, to, blend)); };
    co_await NextFrame();
    co_await Animate(textFadeTime, QuinticEaseOut, scale);
}

Routine UI_AchievementUnlocked::PopTrophy() {
    // No coroutine of its own, it merely hands on Animate's. The lambda therefore captures `this`
    // alone and no locals, which would be gone by the first step.
    return Animate(imageDropDownTime, ElasticEaseOut,
                   [this](float size) { achievementImage->Owner().SetLocalScale(Vec2(size)); });
}

}  // namespace gridlash
