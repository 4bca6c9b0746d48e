#pragma once

#include <queue>

#include "collections/achievements/AchievementDefinition.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace gridlash {

/// The toast that announces completed achievements, one after another.
class UI_AchievementUnlocked : public Component {
public:
    static void Describe(Type<UI_AchievementUnlocked>& type);

    void AchievementUnlocked(const AchievementSaveData& record, const AchievementDefinition& definition);
    void StartAchievementAnimation();

    static float QuinticEaseOut(float p);
    static float ElasticEaseOut(float p);
    static float BackEaseOut(float p);

private:
    void OnCreate() override;
    void OnDestroy() override;

    /// How far the top of the banner's area lies below the top of the screen, in canvas units.
    float NotchDepth() const;
    Routine PlaySequence();
    Routine MoveBanner(Vec2 from, Vec2 to, float time);
    Routine ScaleLabel(Handle<Label> label, Vec2 from, Vec2 to);
    Routine PopTrophy();
    /// Calls `step` in every frame with the eased fraction of the time, and lastly with exactly 1.
    template <class Step>
    static Routine Animate(float time, float (*ease)(float), Step step);

    Handle<Image> achievementImage;
    Handle<RectTransform> achievementPanel;
    Handle<Label> unlockedText;
    Handle<Label> achievementNameText;
    /// Seconds.
    float slideInTime = 1;
    float imageDropDownTime = 0.3f;
    float unlockedTextWait = 0.3f;
    float nameTextWait = 1.5f;
    float textFadeTime = 0.5f;
    float slideOutTime = 0.5f;

    std::queue<const AchievementDefinition*> achievementsQueue;
    RoutineHandle animCoroutine;
};

}  // namespace gridlash
