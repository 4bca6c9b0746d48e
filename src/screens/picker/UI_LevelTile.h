#pragma once

#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frame/levels/WorldsVisuals.h"

namespace gridlash {

/// One level in the picker: its number with its stars, or a lock.
class UI_LevelTile : public Component {
public:
    static void Describe(Type<UI_LevelTile>& type);

    void Initialize(int numberInWorld, int numberInMode, int stars, bool locked, const WorldVisuals& visuals);
    void InitializePanel();
    void OnLevelPressed();

private:
    Color NumberColor(int stars) const;

    WorldVisuals worldVisuals;
    /// By the number of stars won.
    std::vector<Sprite> starsSprites;
    Handle<Image> NormalTile;
    Handle<Label> LevelNumber;
    Handle<Object> LockedTile;
    Handle<Image> LockImage;
    Color UnlockedColor;
    Color BasicColor;
    Color FullStarColor;
    int score = 0;
    bool isLocked = false;
    int absoluteLevelId = 0;
    int levelId = 0;
};

}  // namespace gridlash
