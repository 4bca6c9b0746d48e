/*
 * Fills a section with one world's picture, name and level tiles. Initialize stores the world, its
 * visuals and the mode before setSectionVisuals shows them, and PopulateSection sizes the tile
 * pool before it fills the tiles. Since a section is filled many times over, each of these steps
 * has to replace what the previous world left behind.
 */
#include "screens/picker/UI_LevelSection.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRule.h"
#include "frame/levels/GameProgress.h"

namespace gridlash {

void UI_LevelSection::Describe(Type<UI_LevelSection>& type) {
    type.Needs<RectTransform>();
    type.Field("WorldsVisuals", &UI_LevelSection::WorldsVisuals);
    type.Required("sectionImage", &UI_LevelSection::sectionImage);
    type.Required("levelButtonPrefab", &UI_LevelSection::levelButtonPrefab);
    type.Required("buttonsHolder", &UI_LevelSection::buttonsHolder);
    type.Field("sectionName", &UI_LevelSection::sectionName);
    type.State("activeTilesCount", &UI_LevelSection::activeTilesCount);
    type.State("worldId", &UI_LevelSection::worldId);
    type.State("height", &UI_LevelSection::height);
    type.Operation("DisableButtons", &UI_LevelSection::DisableButtons);
}

void UI_LevelSection::Initialize(const WorldData& world, const GameModeData& mode) {
    worldVisuals = WorldsVisuals->OfWorld(world.worldId);
    // Kept as a pointer, so the mode data must outlive the section; the world below is copied.
    modeData = &mode;
    worldData = world;
    setSectionVisuals(mode.GameMode());
}

void UI_LevelSection::setSectionVisuals(GameMode) {
    sectionName->sectionName = worldData.worldName;
    sectionName->SetPanelText();
    sectionImage->sprite = worldVisuals.SectionSprite;
    PopulateSection();
    // Comes last, when the tiles are in place, so that height() fits the new world.
    // ShowPreviousWorld in the picker reads it right after Initialize.
    RebuildLayout(Owner());
}

// Hands the other sprite to the canvas without assigning it to sectionImage, so the section keeps
// its own picture.
void UI_LevelSection::PreparePictureOf(int otherWorldId) {
    const Sprite& other = WorldsVisuals->OfWorld(otherWorldId).SectionSprite;
    Canvas::PrepareToShow(sectionImage->Owner(), {.pictures = {{&*sectionImage, other}}});
}

void UI_LevelSection::PopulateSection() {
    const std::vector<const LevelData*> levels = modeData->GetWorldLevels(worldId());
    GameModeProgress& progress = GameProgress::instance()->GetProgress(modeData->GameMode());
    // Must come before the loop, which indexes the pool by level and relies on a slot for each.
    CreatePool(static_cast<int>(levels.size()));
    for (std::size_t index = 0; index < levels.size(); ++index) {
        const LevelData& level = *levels[index];
        const LevelProgress& status = progress.GetLevelStatus(level.absoluteLevelId);
        // A slot may have been a gate in the last world and a normal tile in this one, so its kind
        // is set again on each fill.
        if (level.winCondition == WinCondition::Goal) {
            tilesPool[index]->InitializeAsGate(level, status, worldVisuals);
        } else {
            tilesPool[index]->InitializeAsNormal(level, status, worldVisuals);
        }
    }
}

// With 12 slots and a count of 9, none is made and the last 3 are hidden. A later count of 15
// makes 3 more and shows all of them, and a count of 0 hides the whole pool.
void UI_LevelSection::CreatePool(int count) {
    while (std::ssize(tilesPool) < count) {
        tilesPool.emplace_back(&levelButtonPrefab.Create<UI_LevelTileContainer>({.parent = &*buttonsHolder}));
    }
    for (int index = 0; index < std::ssize(tilesPool); ++index) {
        tilesPool[index]->Owner().SetActive(index < count);
    }
    activeTilesCount = count;
}

// The slots stay in the pool, and the next CreatePool turns on as many as it needs.
void UI_LevelSection::DisableButtons() {
    for (const auto& slot : tilesPool) slot->Owner().SetActive(false);
}

}  // namespace gridlash
