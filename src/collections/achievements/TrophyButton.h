#pragma once

#include "collections/achievements/AchievementDefinition.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace gridlash {

class TrophiesPanelController;

/// A trophy on a shelf; pressing it tells what it is for.
class TrophyButton : public Component {
public:
    static void Describe(Type<TrophyButton>& type);

    void Initialize(const AchievementDefinition& definition, const AchievementSaveData& data);
    void ShowDescription();

    Handle<TrophiesPanelController> controller;

private:
    Handle<Label> percentText;
    Handle<Image> buttonImage;
    const AchievementDefinition* assignedAchievement = nullptr;
    const AchievementSaveData* assignedData = nullptr;
};

}  // namespace gridlash
