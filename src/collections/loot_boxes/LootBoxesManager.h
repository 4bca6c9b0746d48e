#pragma once

#include <memory>
#include <string>
#include <vector>

#include "collections/loot_boxes/LootBoxInfo.h"
#include "frame/core/Singleton.h"
#include "services/http/LittleRequest.h"

namespace gridlash {

/// Keeps the chest definitions and the player's chests, draws prizes and asks the server for its time.
class LootBoxesManager : public Singleton<LootBoxesManager>, public ILittleReceiver {
public:
    /// Whether the server answered, and its time.
    using ServerTimeCallback = Callback<bool, const std::string&>;

    static void Describe(Type<LootBoxesManager>& type);

    /// The "requestServerAddress" setting.
    static std::string ServerAddress();

    /// Saves. False when the shelf is full; otherwise the chest gets the lowest slot that is empty.
    bool AddLootBoxToInventory(LootBoxType lootBoxType);

    /// Saves; false when the slot is empty.
    bool RemoveLootBoxFromInventory(int slotId);

    std::vector<std::shared_ptr<LootBoxInInventory>>& GetLootBoxesInInventory() const;

    /// Both may give none.
    const LootBoxInfo* GetLootBoxInfoOfType(LootBoxType type) const;
    const ItemInfo* GetRandomItemInLootBoxOfType(LootBoxType type) const;

    /// Replies to earlier requests go to this callback too.
    void SendRequestForServerTime(ServerTimeCallback callback);
    void OnMessageReceived(const LittleResponse& response) override;

private:
    void OnCreate() override;

    std::vector<LootBoxInfo> lootBoxesInfo;
    std::vector<int> slotsId{1, 2, 3};
    ServerTimeCallback onMessageReceivedAction;
};

}  // namespace gridlash
