#pragma once

#include <vector>

#include "engine/core/Asset.h"
#include "engine/ui/Image.h"
#include "frame/language/TranslatedTexts.h"
#include "frame/levels/GameModeData.h"
#include "screens/picker/UI_LevelTileContainer.h"

namespace gridlash {

/// One world in the picker: its picture, its name and a tile for each level. It can be filled again.
class UI_LevelSection : public Component {
public:
    static void Describe(Type<UI_LevelSection>& type);

    void Initialize(const WorldData& world, const GameModeData& mode);
    /// A world looks the same in every mode.
    void setSectionVisuals(GameMode sectionType);
    void PopulateSection();
    /// Leaves exactly that many slots active. Slots are made as needed and never destroyed.
    void CreatePool(int count);
    void DisableButtons();
    /// Has another world's picture prepared at the size that this section shows its own. Of all that a
    /// section shows, it takes longest to make: longer than a section that is filled again takes to scroll
    /// into view.
    void PreparePictureOf(int otherWorldId);

    int worldId() const { return worldData.worldId; }
    float height() const { return rectTransform->Height(); }

private:
    void OnCreate() override { rectTransform = &Require<RectTransform>(); }

    Asset<gridlash::WorldsVisuals> WorldsVisuals;
    WorldVisuals worldVisuals;
    const GameModeData* modeData = nullptr;
    WorldData worldData;
    Handle<RectTransform> rectTransform;
    std::vector<Handle<UI_LevelTileContainer>> tilesPool;
    int activeTilesCount = 0;
    Handle<Image> sectionImage;
    Template levelButtonPrefab;
    Handle<Object> buttonsHolder;
    Handle<GetTranslatedText> sectionName;
};

}  // namespace gridlash
