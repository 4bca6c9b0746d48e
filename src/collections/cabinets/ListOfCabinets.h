#pragma once

#include <vector>

#include "collections/cabinets/CabinetData.h"
#include "engine/core/Asset.h"

namespace gridlash {

/// The data asset of the cabinets, which the player fills one after another.
struct ListOfCabinets {
    static void Describe(Type<ListOfCabinets>& type);

    /// Takes over the profile's records. A cabinet without slots or reward is a ContentError.
    void LoadCabinetsProgress();
    void SaveCabinetsProgress() const;
    /// From now on, any save of the profile includes every cabinet.
    void ShareWithProfile() const;

    CabinetData* GetCurrentCabinet();
    bool HasNextCabinet() { return GetNextCabinet() != nullptr; }
    CabinetData* GetNextCabinet();
    bool AreAllCompleted() const;

    /// The last cabinet stays current.
    bool CompleteCabinetAndCheckIfHasNext();
    void ResetCabinets();

    std::vector<CabinetData> cabinets;

private:
    void Validate() const;
    void MakeFirstOpenCabinetCurrent();
};

}  // namespace gridlash
