/*
 * Fills one place of the grid with a single tile, made from either the normal or the gate
 * template. Both ways in lead to Fill, which removes the former tile, works out the lock and
 * creates the new tile under this object.
 */
#include "screens/picker/UI_LevelTileContainer.h"

#include "frame/core/Globals.h"
#include "screens/picker/UI_LevelTile.h"

namespace gridlash {

void UI_LevelTileContainer::Describe(Type<UI_LevelTileContainer>& type) {
    type.Field("normalTile", &UI_LevelTileContainer::normalTile);
    type.Field("gateTile", &UI_LevelTileContainer::gateTile);
    type.Operation("KillChildren", &UI_LevelTileContainer::KillChildren);
}

void UI_LevelTileContainer::InitializeAsNormal(const LevelData& levelData, const LevelProgress& status,
                                               const WorldVisuals& worldVisuals) {
    Fill(normalTile, levelData, status, worldVisuals);
}

void UI_LevelTileContainer::InitializeAsGate(const LevelData& levelData, const LevelProgress& status,
                                             const WorldVisuals& worldVisuals) {
    Fill(gateTile, levelData, status, worldVisuals);
}

void UI_LevelTileContainer::KillChildren() {
    for (Object* child : Owner().Children()) child->Destroy();
}

void UI_LevelTileContainer::Fill(const Template& tile, const LevelData& levelData,
                                 const LevelProgress& status, const WorldVisuals& worldVisuals) {
    // Must come before the creation: the new tile becomes a child of the same object and would be
    // destroyed along with the old one.
    KillChildren();
    // unlockAll overrides the lock for this tile only. The progress record is read and stays
    // unchanged.
    const bool locked = status.isLocked && !Globals::instance()->unlockAll;
    tile.Create<UI_LevelTile>({.parent = &Owner()})
        .Initialize(levelData.levelId, levelData.absoluteLevelId, status.levelScore, locked, worldVisuals);
}

}  // namespace gridlash
