#pragma once

#include <deque>

#include "engine/ui/ScrollView.h"
#include "frame/core/BackManager.h"
#include "screens/common/SlidingPanel.h"
#include "screens/picker/UI_LevelSection.h"

namespace gridlash {

/// The scrolling list of one mode's levels. However many worlds there are, it keeps three sections: the
/// one that has left the view is filled with the world that is about to enter it.
class UI_LevelPicker : public SlidingPanel, public IBackAction {
public:
    static constexpr int maxSectionsCount = 3;

    static void Describe(Type<UI_LevelPicker>& type);

    /// Call it right after creating the picker. It opens at the world that the player has reached.
    void InitializeLevelPicker(GameMode gameMode);
    /// The scroll view's listener.
    void PositionChanged();
    void OnLevelSelected(int levelId);
    void ExitLvlPicker();
    void OnBackAction() override;
    /// Settles the layout now.
    void Reload();
    Routine GoToGameRoomDelayed();

private:
    void OnCreate() override { BackManager::instance()->RegisterObject(this); }
    void OnStart() override;

    int WorldCount() const { return static_cast<int>(worlds.size()); }
    GameMode SelectedMode() const { return selectedModeData ? selectedModeData->GameMode() : GameMode::Non; }
    void ShowNextWorld();
    void ShowPreviousWorld();
    /// Makes up for a section that came or went above the view, so that nothing moves on the screen.
    void ShiftContent(float distance);
    /// A section has been given another world and placed where it now shows.
    void Refilled(UI_LevelSection& section);
    void ShowMoreLevelsPanel();
    /// The worlds next to those in the sections are the next to come into one.
    void PrepareTheWorldsAround();

    Template SectionPrefab;
    Template MoreLvlsSoon;
    Template worldBeginPrefab;
    Handle<RectTransform> UI_LevelsVerticalLine;
    Handle<ScrollView> scroll;
    /// From the top down.
    std::deque<Handle<UI_LevelSection>> sectionList;
    int sectionsCount = 0;
    std::vector<WorldData> worlds;
    Handle<Object> moreLevelsPanel;
    const GameModeData* selectedModeData = nullptr;
};

}  // namespace gridlash
