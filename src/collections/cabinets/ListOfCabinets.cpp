/*
 * Tracks which cabinet the player is filling, through the isCurrent and isCompleted marks in
 * records that are shared with the profile. LoadCabinetsProgress comes first: it adopts the saved
 * records and sees to it that a usable cabinet is current. Completing a cabinet moves the mark on
 * to the next, and saving hands the records back to the profile before it is written.
 */
#include "collections/cabinets/ListOfCabinets.h"

#include <algorithm>

#include "collections/skins/SkinsManager.h"
#include "frame/profile/UserPreferences.h"

namespace gridlash {

void ListOfCabinets::Describe(Type<ListOfCabinets>& type) {
    type.Field("cabinets", &ListOfCabinets::cabinets);
}

void ListOfCabinets::Validate() const {
    if (cabinets.empty()) throw ContentError("the list of cabinets is empty");
    for (const CabinetData& cabinet : cabinets) {
        if (cabinet.trophiesSlotCount <= 0)
            throw ContentError("the cabinet \"{}\" has no slots", cabinet.cabinetName);
        if (!SkinsManager::instance()->GetSkinData(cabinet.rewardSkinId)) {
            throw ContentError("the reward of the cabinet \"{}\", \"{}\", is not a skin", cabinet.cabinetName,
                               cabinet.rewardSkinId);
        }
    }
}

void ListOfCabinets::LoadCabinetsProgress() {
    Validate();
    const auto& saved = Profile().cabinets;
    // Records are matched by position. With three saved records and five cabinets, the last two
    // cabinets keep the records they have; surplus saved ones are ignored.
    for (std::size_t i = 0; i < std::min(saved.size(), cabinets.size()); ++i) cabinets[i].saveData = saved[i];

    // A profile from a game with another number of cabinets may point at none, or at a finished one.
    const CabinetData* current = GetCurrentCabinet();
    if (!current || current->IsCompleted()) MakeFirstOpenCabinetCurrent();
}

void ListOfCabinets::MakeFirstOpenCabinetCurrent() {
    // The search leaves out the last cabinet, so its result can be dereferenced even when all are
    // completed: the last one then becomes current. This needs a list that is not empty, which
    // Validate has ensured.
    const auto open =
        std::find_if_not(cabinets.begin(), cabinets.end() - 1, std::mem_fn(&CabinetData::IsCompleted));
    for (CabinetData& cabinet : cabinets) cabinet.saveData->isCurrent = &cabinet == &*open;
}

void ListOfCabinets::SaveCabinetsProgress() const {
    ShareWithProfile();
    UserPreferences::instance()->Save();
}

void ListOfCabinets::ShareWithProfile() const {
    auto& saved = Profile().cabinets;
    saved.clear();
    // The pointers are shared, not the contents copied, so later changes to a record show in the
    // profile without another call.
    for (const CabinetData& cabinet : cabinets) saved.push_back(cabinet.saveData);
}

CabinetData* ListOfCabinets::GetCurrentCabinet() {
    for (CabinetData& cabinet : cabinets) {
        if (cabinet.saveData->isCurrent) return &cabinet;
    }
    return nullptr;
}

CabinetData* ListOfCabinets::GetNextCabinet() {
    CabinetData* current = GetCurrentCabinet();
    return current && current != &cabinets.back() ? current + 1 : nullptr;
}

bool ListOfCabinets::AreAllCompleted() const {
    return std::ranges::all_of(cabinets, &CabinetData::IsCompleted);
}

bool ListOfCabinets::CompleteCabinetAndCheckIfHasNext() {
    CabinetData* current = GetCurrentCabinet();
    if (!current) return false;
    current->saveData->isCompleted = true;

    // The next cabinet is found from the current mark, so it has to be looked up before the marks
    // change.
    CabinetData* next = GetNextCabinet();
    if (!next) return false;
    next->saveData->isCurrent = true;
    current->saveData->isCurrent = false;
    return true;
}

void ListOfCabinets::ResetCabinets() {
    // These are new objects, which the profile does not hold until ShareWithProfile or
    // SaveCabinetsProgress is called.
    for (CabinetData& cabinet : cabinets) cabinet.saveData = std::make_shared<CabinetSaveData>();
    if (!cabinets.empty()) cabinets.front().saveData->isCurrent = true;
}

}  // namespace gridlash
