/*
 * Scrolls through a mode's worlds with a small window of sections that are refilled rather than
 * made for each world. InitializeLevelPicker comes first, because it sets the mode data, the
 * worlds and the section list that the scrolling works on. PositionChanged then moves the window
 * one world at a time by taking the section at one end of the list to the other, and the content
 * is shifted by the height that came or went. World ids count from 1, while indices into worlds
 * count from 0.
 */
#include "screens/picker/UI_LevelPicker.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRule.h"
#include "frame/audio/AudioController.h"
#include "frame/levels/GameModeDataManager.h"
#include "frame/levels/GameProgress.h"
#include "frame/levels/GameplayeHelper.h"
#include "screens/common/LoadingCanvasController.h"

namespace gridlash {
namespace {

/// The scroll position below which the next world is brought in.
constexpr float nearBottom = 0.05f;
constexpr double gameRoomDelay = 3;

}  // namespace

void UI_LevelPicker::Describe(Type<UI_LevelPicker>& type) {
    type.Extends<SlidingPanel>();
    type.Required("SectionPrefab", &UI_LevelPicker::SectionPrefab);
    type.Required("MoreLvlsSoon", &UI_LevelPicker::MoreLvlsSoon);
    type.Field("worldBeginPrefab", &UI_LevelPicker::worldBeginPrefab);
    type.Required("UI_LevelsVerticalLine", &UI_LevelPicker::UI_LevelsVerticalLine);
    type.Field("scroll", &UI_LevelPicker::scroll);
    type.State("sectionsCount", &UI_LevelPicker::sectionsCount);
    type.State("SelectedMode", &UI_LevelPicker::SelectedMode);
    type.Operation("InitializeLevelPicker", &UI_LevelPicker::InitializeLevelPicker);
    type.Operation("PositionChanged", &UI_LevelPicker::PositionChanged);
    type.Operation("OnLevelSelected", &UI_LevelPicker::OnLevelSelected);
    type.Operation("ExitLvlPicker", &UI_LevelPicker::ExitLvlPicker);
    type.Operation("OnBackAction", &UI_LevelPicker::OnBackAction);
    type.Operation("Reload", &UI_LevelPicker::Reload);
    type.Operation("GoToGameRoomDelayed", &UI_LevelPicker::GoToGameRoomDelayed);
}

void UI_LevelPicker::InitializeLevelPicker(GameMode gameMode) {
    selectedModeData = GameModeDataManager::instance()->GetGameModeData(gameMode);
    // Without mode data the section list stays empty, which PositionChanged and
    // PrepareTheWorldsAround both check for.
    if (!selectedModeData) return;
    worlds = selectedModeData->GetWorlds();
    sectionsCount = std::min(WorldCount(), maxSectionsCount);

    const LevelProgress* reached = GameProgress::instance()->GetProgress(gameMode).LastUnlockedLevel();
    const LevelData* current = reached ? selectedModeData->GetLevel(reached->absoluteLevelId) : nullptr;
    // When no reached level can be found, the last world counts as the current one.
    const int currentIndex = (current ? current->worldId : WorldCount()) - 1;
    // Keeps the window inside the list. With 5 worlds, 3 sections and world 5 reached, index 4 is
    // clamped to 2, so worlds 3 to 5 are shown. sectionsCount never exceeds the number of worlds,
    // so the upper bound cannot fall below 0.
    const int firstIndex = std::clamp(currentIndex, 0, WorldCount() - sectionsCount);

    for (int index = firstIndex; index < firstIndex + sectionsCount; ++index) {
        auto& section = SectionPrefab.Create<UI_LevelSection>({.parent = &UI_LevelsVerticalLine->Owner()});
        section.Initialize(worlds[index], *selectedModeData);
        sectionList.emplace_back(&section);
    }
    if (currentIndex == WorldCount() - 1) ShowMoreLevelsPanel();
    // The layout has to be settled before the scroll position is set below, as that position is
    // relative to the full height of the content.
    Reload();
    PrepareTheWorldsAround();

    // Position 1 is the top and 0 the bottom. With 5 worlds and world 4 reached, the depth is (3 -
    // 2) / 2 = 0.5, which puts the list halfway. More than one section is needed to keep the
    // divisor above zero.
    if (currentIndex > firstIndex && sectionsCount > 1) {
        const float depth =
            static_cast<float>(currentIndex - firstIndex) / static_cast<float>(sectionsCount - 1);
        scroll->SetVerticalPosition(1 - depth);
    }
}

void UI_LevelPicker::OnStart() {
    SetStartingAnimationValues();
    ComeIn();
}

void UI_LevelPicker::PositionChanged() {
    if (sectionList.empty()) return;

    if (scroll->VerticalPosition() < nearBottom) {
        if (sectionList.back()->worldId() < WorldCount()) {
            ShowNextWorld();
        } else {
            ShowMoreLevelsPanel();
        }
    }
    // Above 1, the list has been pulled past its top edge.
    if (scroll->VerticalPosition() > 1 && sectionList.front()->worldId() > 1) ShowPreviousWorld();
}

void UI_LevelPicker::ShowNextWorld() {
    // Not checked for null: PositionChanged calls this after making sure that a later world
    // exists.
    const WorldData& next = *selectedModeData->GetWorld(sectionList.back()->worldId() + 1);
    const Handle<UI_LevelSection> section = sectionList.front();
    sectionList.pop_front();
    sectionList.push_back(section);

    // Read before Initialize, which gives the section the height of its new world. What leaves the
    // top is the old height, so a section 900 high shifts the content by -900.
    const float freedHeight = section->height();
    section->Owner().SetAsLastSibling();
    section->Initialize(next, *selectedModeData);
    ShiftContent(-freedHeight);
    Refilled(*section);
}

void UI_LevelPicker::ShowPreviousWorld() {
    // The panel marks the end of the worlds, and the last section is about to leave that end. It
    // is hidden rather than destroyed, so ShowMoreLevelsPanel can use it again.
    if (moreLevelsPanel) moreLevelsPanel->SetActive(false);
    const WorldData& previous = *selectedModeData->GetWorld(sectionList.front()->worldId() - 1);
    const Handle<UI_LevelSection> section = sectionList.back();
    sectionList.pop_back();
    sectionList.push_front(section);

    section->Owner().SetSiblingIndex(0);
    section->Initialize(previous, *selectedModeData);
    // Read after Initialize, unlike in ShowNextWorld, because here the height of the new world is
    // what pushes the rest down.
    ShiftContent(section->height());
    Refilled(*section);
}

void UI_LevelPicker::Refilled(UI_LevelSection& section) {
    // It takes its world off the screen, where the list has just placed it, before it is scrolled into view.
    Canvas::PrepareToShow(section.Owner());
    PrepareTheWorldsAround();
}

void UI_LevelPicker::ShiftContent(float distance) {
    // The new heights must be laid out before the content is moved to make up for them.
    Reload();
    UI_LevelsVerticalLine->SetAnchoredY(UI_LevelsVerticalLine->AnchoredPosition().y + distance);
    scroll->RestartDrag();
}

// Covers one world beyond each end of the window. With worlds 2 to 4 of 5 shown, it prepares 1 and
// 5; with worlds 1 to 3 shown, just 4.
void UI_LevelPicker::PrepareTheWorldsAround() {
    if (sectionList.empty()) return;
    const int above = sectionList.front()->worldId() - 1;
    const int below = sectionList.back()->worldId() + 1;
    if (above >= 1) sectionList.front()->PreparePictureOf(above);
    if (below <= WorldCount()) sectionList.back()->PreparePictureOf(below);
}

void UI_LevelPicker::ShowMoreLevelsPanel() {
    // Asked in every frame in which the list rests at its end.
    if (moreLevelsPanel && moreLevelsPanel->IsActiveSelf()) return;
    if (!moreLevelsPanel) moreLevelsPanel = &MoreLvlsSoon.Create({.parent = &UI_LevelsVerticalLine->Owner()});
    moreLevelsPanel->SetActive(true);
    // Needed for a reused panel too, since ShowNextWorld has been putting sections in the last
    // place.
    moreLevelsPanel->SetAsLastSibling();
    // It comes below the last world, before it is scrolled into view.
    Reload();
    Canvas::PrepareToShow(*moreLevelsPanel);
}

void UI_LevelPicker::Reload() {
    RebuildLayout(Owner());
}

void UI_LevelPicker::OnLevelSelected(int levelId) {
    // The game data is set before the scene load, so the chosen level is in place when the room
    // starts.
    GameplayeHelper::InitializeGameData(SelectedMode(), levelId);
    LoadingCanvasController::LoadScene("GameRoom");
}

// Sets no game data, unlike OnLevelSelected, so it counts on a level having been chosen
// beforehand.
Routine UI_LevelPicker::GoToGameRoomDelayed() {
    co_await Seconds(gameRoomDelay);
    LoadingCanvasController::LoadScene("GameRoom");
}

void UI_LevelPicker::ExitLvlPicker() {
    AudioController::instance()->Play("snd_button");
    AnimatePanel(false);
    // The picker has to last until its slide out is over.
    Owner().DestroyAfter(exitSeconds);
}

void UI_LevelPicker::OnBackAction() {
    // Unregistered before the exit starts, so BackManager does not hold the picker while it slides
    // out.
    BackManager::instance()->UnregisterObject(this);
    ExitLvlPicker();
}

}  // namespace gridlash
