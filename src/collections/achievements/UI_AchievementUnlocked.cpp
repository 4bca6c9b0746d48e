#include "collections/achievements/UI_AchievementUnlocked.h"

#include <cmath>
#include <numbers>

#include "collections/achievements/AchievementsManager.h"
#include "engine/core/Time.h"
#include "frame/audio/AudioController.h"
#include "frame/language/LanguageController.h"

namespace gridlash {

namespace {

constexpr float pi = std::numbers::pi_v<float>;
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
    return std::pow(p - 1, 5.0f) + 1;
}

float UI_AchievementUnlocked::ElasticEaseOut(float p) {
    return std::sin(-13 * pi / 2 * (p + 1)) * std::exp2(-10 * p) + 1;
}

float UI_AchievementUnlocked::BackEaseOut(float p) {
    const float f = 1 - p;
    return 1 - (f * f * f - f * std::sin(f * pi));
}

void UI_AchievementUnlocked::OnCreate() {
    AchievementsManager::instance()->OnAchivementUnlock.Add(
        {this, &UI_AchievementUnlocked::AchievementUnlocked});
}

void UI_AchievementUnlocked::OnDestroy() {
    if (AchievementsManager* manager = AchievementsManager::instance()) {
        manager->OnAchivementUnlock.Remove({this, &UI_AchievementUnlocked::AchievementUnlocked});
    }
}

void UI_AchievementUnlocked::AchievementUnlocked(const AchievementSaveData&,
                                                 const AchievementDefinition& definition) {
    achievementsQueue.push(&definition);
    StartAchievementAnimation();
}

void UI_AchievementUnlocked::StartAchievementAnimation() {
    if (animCoroutine || achievementsQueue.empty()) return;
    const AchievementDefinition& definition = *achievementsQueue.front();
    achievementsQueue.pop();

    achievementImage->sprite = definition.trophyImage;
    achievementNameText->text =
        LanguageController::instance()->GetStringWithNewLines(definition.titleSectionName());
    animCoroutine = StartRoutine(PlaySequence());
}

template <class Step>
Routine UI_AchievementUnlocked::Animate(float time, float (*ease)(float), Step step) {
    for (float elapsed = 0; elapsed < time; elapsed += Time::Delta()) {
        step(ease(elapsed / time));
        co_await NextFrame();
    }
    step(1.0f);
}

Routine UI_AchievementUnlocked::PlaySequence() {
    AudioController::instance()->Play("snd_achievement");
    const Vec2 hidden = achievementPanel->AnchoredPosition();
    const Vec2 shown(hidden.x, 0);
    unlockedText->Owner().SetLocalScale(squeezed);
    achievementNameText->Owner().SetLocalScale(squeezed);
    achievementImage->Owner().SetLocalScale(Vec2(0));

    co_await MoveBanner(hidden, shown, slideInTime);
    co_await PopTrophy();
    co_await ScaleLabel(unlockedText, squeezed, whole);
    co_await Seconds(unlockedTextWait);
    co_await ScaleLabel(unlockedText, whole, squeezed);
    co_await ScaleLabel(achievementNameText, squeezed, whole);
    co_await Seconds(nameTextWait);
    co_await MoveBanner(shown, hidden, slideOutTime);

    animCoroutine = nullptr;
    StartAchievementAnimation();
}

Routine UI_AchievementUnlocked::MoveBanner(Vec2 from, Vec2 to, float time) {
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
    return Animate(imageDropDownTime, ElasticEaseOut,
                   [this](float size) { achievementImage->Owner().SetLocalScale(Vec2(size)); });
}

}  // namespace gridlash
