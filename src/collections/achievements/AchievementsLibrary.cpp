/*
 * Looks up, orders, checks and rebuilds the list of achievement definitions, with GPGSId as the
 * key throughout. Validate rejects a list that breaks the rules, while SyncWithCloudIds edits the
 * list to follow the constants in CloudAchievementIds. Lookups and sorted views hand out pointers
 * into achievementsList, so adding or erasing definitions can leave those pointers dangling.
 */
#include "collections/achievements/AchievementsLibrary.h"

#include <algorithm>
#include <set>

#include "collections/achievements/CloudAchievementIds.h"
#include "engine/core/Log.h"

namespace gridlash {

namespace {

bool HasCloudId(const AchievementDefinition& definition) {
    const auto known = CloudAchievementIds::All();
    return std::ranges::find(known, definition.GPGSId, &CloudAchievementIds::Constant::id) != known.end();
}

}  // namespace

void AchievementsLibrary::Describe(Type<AchievementsLibrary>& type) {
    type.Field("CloudClassName", &AchievementsLibrary::CloudClassName);
    type.Field("sortingType", &AchievementsLibrary::sortingType);
    type.Field("achievementsList", &AchievementsLibrary::achievementsList);
}

const AchievementDefinition* AchievementsLibrary::GetAchievementDefinition(std::string_view id) const {
    const auto found = std::ranges::find(achievementsList, id, &AchievementDefinition::GPGSId);
    if (found != achievementsList.end()) return &*found;
    Log::Error("[Library] Couldn't find achievement with given Id: {}.", id);
    return nullptr;
}

std::vector<const AchievementDefinition*> AchievementsLibrary::GetSortedAchievements() const {
    std::vector<const AchievementDefinition*> sorted;
    for (const AchievementDefinition& definition : achievementsList) sorted.push_back(&definition);

    switch (sortingType) {
        case SortingType::Ids:
            std::ranges::stable_sort(sorted, {}, &AchievementDefinition::GPGSId);
            return sorted;
        case SortingType::Categories:
            // Category decides first and orderInCategory breaks ties, so category 1 with order 9
            // comes before category 2 with order 1. The tie holds references, so nothing is copied
            // for a comparison.
            std::ranges::stable_sort(sorted, {}, [](const AchievementDefinition* definition) {
                return std::tie(definition->category, definition->orderInCategory);
            });
            return sorted;
    }
    // Reached only if sortingType holds a number that is neither enumerator.
    return {};
}

void AchievementsLibrary::Validate() const {
    // The set views the strings inside the definitions, which stay put because this method changes
    // nothing.
    std::set<std::string_view> seen;
    for (const AchievementDefinition& definition : achievementsList) {
        const std::string& id = definition.GPGSId;
        if (!seen.insert(id).second) throw ContentError("two achievements have the id \"{}\"", id);
        if (!HasCloudId(definition)) throw ContentError("\"{}\" is not one of the CloudAchievementIds", id);
        if (definition.valueToUnlock <= 0) throw ContentError("\"{}\" needs a valueToUnlock above 0", id);
    }
}

void AchievementsLibrary::SyncWithCloudIds() {
    if (CloudClassName != "CloudAchievementIds") {
        throw ContentError("there is no class of ids named \"{}\"", CloudClassName);
    }
    for (const auto& [name, id] : CloudAchievementIds::All()) {
        const auto found = std::ranges::find(achievementsList, id, &AchievementDefinition::GPGSId);
        // An existing definition keeps its other fields. Appending may move the whole vector, so
        // the search starts afresh for each id and the reference is not kept beyond its round.
        AchievementDefinition& definition =
            found != achievementsList.end() ? *found : achievementsList.emplace_back();
        definition.GPGSName = name;
        definition.GPGSId = id;
    }
    std::erase_if(achievementsList, [](const auto& definition) { return !HasCloudId(definition); });
}

}  // namespace gridlash
