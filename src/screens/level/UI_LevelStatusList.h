#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace gridlash {

/// One step of the sequence bar.
class UI_LevelStatus : public Component {
public:
    static void Describe(Type<UI_LevelStatus>& type);

    void SetCompleted() { CompletedImage->SetActive(true); }
    void SetActive() { ActiveImage->SetActive(true); }

private:
    Handle<Object> CompletedImage;
    Handle<Object> ActiveImage;
};

/// The bar that shows the way through a run of levels to the next goal level.
class UI_LevelStatusList : public Component {
public:
    /// The first and the last step, which the template holds.
    static constexpr int minimumLevelsCount = 2;

    static void Describe(Type<UI_LevelStatusList>& type);

    void Initialize(int levelsCount);
    /// Also marks the steps before it as completed. `index` counts from 0.
    void SetLevelAsActive(int index);

private:
    void OnStart() override { CollectSteps(); }
    void CollectSteps();

    Template LevelStatusPrefab;
    std::vector<Handle<UI_LevelStatus>> LevelStatusList;
    int initializedLevelsCount = 0;
};

}  // namespace gridlash
