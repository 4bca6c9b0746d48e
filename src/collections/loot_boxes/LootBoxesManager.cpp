/*
 * Works on two sets of data: the chest definitions, loaded once on creation, and the player's
 * chests, which live in the profile and are changed there directly. Adding and removing a chest
 * find its slot, change the profile's list and save. A time request stores its callback here, and
 * the reply is parsed and passed to it. The LootBoxInInventory methods at the end look up their
 * chest's definition through this manager.
 */
#include "collections/loot_boxes/LootBoxesManager.h"

#include <algorithm>

#include "collections/loot_boxes/LootBoxesLoader.h"
#include "engine/core/Random.h"
#include "engine/core/TryParseRecord.h"
#include "frame/profile/UserPreferences.h"
#include "platform/Settings.h"
#include "services/http/LittleHttpNetworkRequester.h"

namespace gridlash {
namespace {

constexpr auto serverTimeTarget = "/UserRequests.php?t=19";

LootBoxesInInventory& Inventory() {
    return Profile().lootBoxesInInventory;
}

// Gives an iterator into the profile's own list, or its end. Use it before the list changes, since
// an insertion or erasure may invalidate it.
auto FindInSlot(int slotId) {
    return std::ranges::find(Inventory().lootBoxes, slotId, &LootBoxInInventory::slotId);
}

}  // namespace

void LootBoxesManager::Describe(Type<LootBoxesManager>& type) {
    type.State("lootBoxesInfo", &LootBoxesManager::lootBoxesInfo);
    type.State("slotsId", &LootBoxesManager::slotsId);
    type.Operation("AddLootBoxToInventory", &LootBoxesManager::AddLootBoxToInventory);
    type.Operation("RemoveLootBoxFromInventory", &LootBoxesManager::RemoveLootBoxFromInventory);
}

std::string LootBoxesManager::ServerAddress() {
    return Settings::Get("requestServerAddress");
}

void LootBoxesManager::OnCreate() {
    lootBoxesInfo = LootBoxesLoader().LoadInfoAboutBoxes();
}

bool LootBoxesManager::AddLootBoxToInventory(LootBoxType lootBoxType) {
    // The order of `slotsId` decides which slot is filled first. With chests on 1 and 3, the new
    // one goes to 2.
    for (const int slotId : slotsId) {
        if (FindInSlot(slotId) != Inventory().lootBoxes.end()) continue;

        Inventory().AddLootBoxToInventory({slotId, lootBoxType});
        UserPreferences::instance()->Save();
        return true;
    }
    return false;
}

bool LootBoxesManager::RemoveLootBoxFromInventory(int slotId) {
    const auto lootBox = FindInSlot(slotId);
    if (lootBox == Inventory().lootBoxes.end()) return false;

    Inventory().lootBoxes.erase(lootBox);
    UserPreferences::instance()->Save();
    return true;
}

std::vector<std::shared_ptr<LootBoxInInventory>>& LootBoxesManager::GetLootBoxesInInventory() const {
    return Inventory().lootBoxes;
}

const LootBoxInfo* LootBoxesManager::GetLootBoxInfoOfType(LootBoxType type) const {
    const auto info = std::ranges::find(lootBoxesInfo, type, &LootBoxInfo::type);
    // The pointer leads into `lootBoxesInfo`, so it holds only while that vector is left
    // unchanged.
    return info == lootBoxesInfo.end() ? nullptr : &*info;
}

const ItemInfo* LootBoxesManager::GetRandomItemInLootBoxOfType(LootBoxType type) const {
    const LootBoxInfo* info = GetLootBoxInfoOfType(type);
    return info ? info->GetRandomItemInLootBox(Random().Between(0, LootBoxInfo::fullChance)) : nullptr;
}

void LootBoxesManager::SendRequestForServerTime(ServerTimeCallback callback) {
    // The callback is stored before the request goes out, so that a reply finds it in place.
    onMessageReceivedAction = std::move(callback);

    std::string address = ServerAddress();
    // The target begins with a slash, so one at the end of the address is dropped to avoid a
    // double one.
    if (address.ends_with('/')) address.pop_back();
    // An address left empty fails without touching the network.
    if (!address.empty()) address += serverTimeTarget;
    LittleHttpNetworkRequester::instance()->SendRequest({address, "", {this, *this}});
}

void LootBoxesManager::OnMessageReceived(const LittleResponse& response) {
    // Success means that the body could be read as a time record. Anything else reports false with
    // an empty time.
    const auto reply = TryParseRecord<NetworkGetServerTimeResponseData>(response.data);
    onMessageReceivedAction(reply.has_value(), reply ? reply->server_time : "");
}

int LootBoxInInventory::GetTimeToOpenLootBox() const {
    const LootBoxInfo* info = LootBoxesManager::instance()->GetLootBoxInfoOfType(lootBoxType);
    // The opening count is the one stored in this chest, as in GetOpenPrice, so time and price are
    // worked out from the same number.
    return info ? static_cast<int>(info->GetTimeToOpenBox(openingsCountWhenClickedToUnbox)) : 0;
}

int LootBoxInInventory::GetOpenPrice() const {
    const LootBoxInfo* info = LootBoxesManager::instance()->GetLootBoxInfoOfType(lootBoxType);
    return info ? info->GetMoneyOpenPrice(openingsCountWhenClickedToUnbox) : 0;
}

}  // namespace gridlash
