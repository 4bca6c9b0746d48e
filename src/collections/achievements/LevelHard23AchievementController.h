#pragma once

#include "engine/scene/Component.h"

namespace gridlash {

/// Grants "Master of Disaster" when the last wooden box of its level is smashed.
class LevelHard23AchievementController : public Component {
private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnBoxDestroyed();
    Routine WaitForBoxObjectDestruction();
    void CheckIfAllBoxesAreDestroyed();
    void Retire();
};

}  // namespace gridlash
