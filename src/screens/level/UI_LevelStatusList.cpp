/*
 * Builds a bar of steps and marks how far along it the player is. Initialize adds the middle steps
 * to the two end ones, then gathers the step components again, since SetLevelAsActive works on
 * that gathered list.
 */
#include "screens/level/UI_LevelStatusList.h"

#include "engine/core/Log.h"

namespace gridlash {

void UI_LevelStatus::Describe(Type<UI_LevelStatus>& type) {
    type.Required("CompletedImage", &UI_LevelStatus::CompletedImage);
    type.Required("ActiveImage", &UI_LevelStatus::ActiveImage);
    type.Operation("SetCompleted", &UI_LevelStatus::SetCompleted);
    type.Operation("SetActive", &UI_LevelStatus::SetActive);
}

void UI_LevelStatusList::Describe(Type<UI_LevelStatusList>& type) {
    type.Required("LevelStatusPrefab", &UI_LevelStatusList::LevelStatusPrefab);
    type.Field("LevelStatusList", &UI_LevelStatusList::LevelStatusList);
    type.State("initializedLevelsCount", &UI_LevelStatusList::initializedLevelsCount);
    type.Operation("Initialize", &UI_LevelStatusList::Initialize);
    type.Operation("SetLevelAsActive", &UI_LevelStatusList::SetLevelAsActive);
}

void UI_LevelStatusList::Initialize(int levelsCount) {
    // A refused count leaves the bar and the stored count as they were.
    if (levelsCount < minimumLevelsCount) {
        Log::Error("Cannot Initialize LevelStatusList with provided levelsCount: {}", levelsCount);
        return;
    }
    initializedLevelsCount = levelsCount;
    for (int steps = minimumLevelsCount; steps < levelsCount; ++steps) {
        // Index 1 puts each new step right after the first, so the last one stays last. For 5
        // levels the loop runs three times.
        LevelStatusPrefab.Create({&Owner()}).SetSiblingIndex(1);
    }
    CollectSteps();
}

void UI_LevelStatusList::SetLevelAsActive(int index) {
    // An index outside the gathered steps changes nothing.
    if (index < 0 || index >= std::ssize(LevelStatusList)) return;
    LevelStatusList[index]->SetActive();
    for (int before = 0; before < index; ++before) LevelStatusList[before]->SetCompleted();
}

void UI_LevelStatusList::CollectSteps() {
    const std::vector steps = Owner().GetAllInChildren<UI_LevelStatus>();
    LevelStatusList.assign(steps.begin(), steps.end());
}

}  // namespace gridlash
