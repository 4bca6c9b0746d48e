/*
 * Shows one level of the picker and passes a press on it upward. Initialize copies the level's
 * numbers, stars, lock and world visuals into the tile, and InitializePanel then draws from those
 * copies alone, so it can also run again by itself. A press plays a sound and hands the absolute
 * id to the picker found among the tile's parents.
 */
#include "screens/picker/UI_LevelTile.h"

#include <algorithm>

#include "frame/audio/AudioController.h"
#include "screens/picker/UI_LevelPicker.h"

namespace gridlash {

void UI_LevelTile::Describe(Type<UI_LevelTile>& type) {
    type.Needs<Button>();
    type.Field("starsSprites", &UI_LevelTile::starsSprites);
    type.Required("NormalTile", &UI_LevelTile::NormalTile);
    type.Required("LevelNumber", &UI_LevelTile::LevelNumber);
    type.Required("LockedTile", &UI_LevelTile::LockedTile);
    type.Required("LockImage", &UI_LevelTile::LockImage);
    type.Field("UnlockedColor", &UI_LevelTile::UnlockedColor);
    type.Field("BasicColor", &UI_LevelTile::BasicColor);
    type.Field("FullStarColor", &UI_LevelTile::FullStarColor);
    type.State("score", &UI_LevelTile::score);
    type.State("isLocked", &UI_LevelTile::isLocked);
    type.State("absoluteLevelId", &UI_LevelTile::absoluteLevelId);
    type.State("levelId", &UI_LevelTile::levelId);
    type.Operation("InitializePanel", &UI_LevelTile::InitializePanel);
    type.Operation("OnLevelPressed", &UI_LevelTile::OnLevelPressed);
}

void UI_LevelTile::Initialize(int numberInWorld, int numberInMode, int stars, bool locked,
                              const WorldVisuals& visuals) {
    levelId = numberInWorld;
    absoluteLevelId = numberInMode;
    score = stars;
    isLocked = locked;
    worldVisuals = visuals;
    InitializePanel();
}

void UI_LevelTile::InitializePanel() {
    Owner().SetName(fmt::format("Level{}", absoluteLevelId));
    LevelNumber->SetText(std::to_string(absoluteLevelId));
    Require<Button>().SetInteractable(!isLocked);
    LockedTile->SetActive(isLocked);
    NormalTile->Owner().SetActive(!isLocked);
    // A locked tile is finished here. Its star sprite and number color stay as they were, and its
    // score is never read.
    if (isLocked) {
        LockImage->color = worldVisuals.LockColor;
        return;
    }

    // The score comes from a file, and may be anything.
    const int stars = std::clamp(score, 0, maxLevelStars);
    // The list is indexed from zero stars, so a score of 2 takes the third sprite. If the list
    // holds only two, the tile keeps its present sprite instead of reading past the end.
    if (stars < std::ssize(starsSprites)) NormalTile->sprite = starsSprites[stars];
    LevelNumber->color = NumberColor(stars);
}

// Expects the clamped count. A raw score above maxLevelStars would match neither test and get
// BasicColor.
Color UI_LevelTile::NumberColor(int stars) const {
    if (stars == 0) return UnlockedColor;
    return stars == maxLevelStars ? FullStarColor : BasicColor;
}

void UI_LevelTile::OnLevelPressed() {
    AudioController::instance()->Play("snd_button");
    // Without a picker above it, the tile only makes the sound.
    if (auto* picker = Owner().GetInParents<UI_LevelPicker>()) picker->OnLevelSelected(absoluteLevelId);
}

}  // namespace gridlash
