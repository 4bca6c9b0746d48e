#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "frame/profile/LootBoxesInInventory.h"

namespace gridlash {

/// The shelf with the player's chests. They can be used only once the server has answered, and the shelf
/// switches itself off when no server is configured.
class LootBoxSlotsManager : public Component {
public:
    static void Describe(Type<LootBoxSlotsManager>& type);

    void Initialize(bool isServerConnection);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnServerTimeReceived(bool success, const std::string& /*serverTime*/) { Initialize(success); }

    void DropChestsOnTakenSlots();
    void PlaceChest(const std::shared_ptr<LootBoxInInventory>& lootBox, bool isServerConnection);
    void SetShelfLook(bool isServerConnection);

    Sprite normalShelf;
    Sprite lockedShelf;
    Handle<Image> shelfImage;
    Handle<RectTransform> noInternetPanel;
    std::vector<Handle<Object>> slots;
    Template lootBoxPrefab;

    std::vector<std::shared_ptr<LootBoxInInventory>> lootBoxesInInventory;
};

}  // namespace gridlash
