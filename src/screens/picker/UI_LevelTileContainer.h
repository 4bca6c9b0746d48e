#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "frame/levels/LevelData.h"
#include "frame/levels/LevelProgress.h"
#include "frame/levels/WorldsVisuals.h"

namespace gridlash {

/// A place in a section's grid. It holds one tile, made anew whenever the section is filled.
class UI_LevelTileContainer : public Component {
public:
    static void Describe(Type<UI_LevelTileContainer>& type);

    void InitializeAsNormal(const LevelData& levelData, const LevelProgress& status,
                            const WorldVisuals& worldVisuals);
    void InitializeAsGate(const LevelData& levelData, const LevelProgress& status,
                          const WorldVisuals& worldVisuals);
    void KillChildren();

private:
    void Fill(const Template& tile, const LevelData& levelData, const LevelProgress& status,
              const WorldVisuals& worldVisuals);

    Template normalTile;
    Template gateTile;
};

}  // namespace gridlash
