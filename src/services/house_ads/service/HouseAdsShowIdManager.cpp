/*
 * Keeps a show counter for each application, language and placement in a tree of nested lists and
 * mirrors it to a file. The manager loads the file on construction, and each call walks down the
 * tree through the Get methods, which append what is missing. Each increase writes the whole tree
 * back, so the file follows the counters in memory.
 */
#include "services/house_ads/service/HouseAdsShowIdManager.h"

#include <algorithm>

#include "engine/core/Codec.h"
#include "engine/storage/SavedFiles.h"
#include "platform/Device.h"

namespace gridlash {
namespace {

using Data = HouseAdsShowIdManagerData;

// Searches linearly by the given member and returns the first match. A new entry is built from the
// key alone, so the key must be the first member of Entry. The reference is good only until the
// same list grows again.
template <class Entry, class Key>
Entry& FindOrAppend(std::vector<Entry>& entries, Key Entry::*key, const Key& wanted) {
    const auto found = std::ranges::find(entries, wanted, key);
    return found != entries.end() ? *found : entries.emplace_back(Entry{wanted});
}

/// The value of `key`; none when it is missing or damaged.
template <class T>
std::optional<T> TryRead(const Json& object, std::string_view key) {
    const Json* found = object.Find(key);
    if (!found) return std::nullopt;
    try {
        return FromJson<T>(*found, {.lenient = true});
    } catch (const ContentError&) {
        return std::nullopt;
    }
}

const Json::List& ListOf(const Json& object, std::string_view key) {
    // Static, so that the returned reference stays valid when the list is missing or is no list.
    static const Json::List none;
    const Json* found = object.Find(key);
    return found && found->IsList() ? found->AsList() : none;
}

/// Entry by entry, so that a damaged counter starts again from 0 and the others keep their counts.
Data ReadCounters(const Json& json) {
    Data data;
    for (const Json& app : ListOf(json, "appIds")) {
        const auto appId = TryRead<int>(app, "appId");
        // Without a readable id the counters below could not be assigned to anything, so the whole
        // branch is skipped. The same holds for languages and placements.
        if (!appId) continue;
        // The reference stays valid through the inner loops, because appIds grows only on the next
        // round.
        Data::AppId& appEntry = data.appIds.emplace_back(Data::AppId{*appId});
        for (const Json& language : ListOf(app, "languages")) {
            const auto code = TryRead<std::string>(language, "language");
            if (!code) continue;
            Data::Language& languageEntry = appEntry.languages.emplace_back(Data::Language{*code});
            for (const Json& placement : ListOf(language, "placements")) {
                const auto placementId = TryRead<int>(placement, "placementId");
                if (!placementId) continue;
                // A placement 7 with a damaged count is kept as {7, 0}.
                languageEntry.placements.push_back(
                    {*placementId, TryRead<std::uint64_t>(placement, "showId").value_or(0)});
            }
        }
    }
    // Repeated ids are kept as separate entries, but lookups stop at the first one.
    return data;
}

}  // namespace

// ReadCounters looks the saved values up under these same names, so both places must change
// together or the saved counts are lost.
void Data::PlacementId::Describe(Type<PlacementId>& type) {
    type.Field("placementId", &PlacementId::placementId);
    type.Field("showId", &PlacementId::showId);
}

void Data::PlacementId::IncreaseShowId(int value) {
    // Widened before taking the absolute value, because the lowest int, -2147483648, has no
    // positive counterpart in 32 bits.
    const auto magnitude = static_cast<std::uint64_t>(std::abs(std::int64_t{value}));
    // The subtraction is capped at the counter, which is unsigned and would wrap around: 3 lowered
    // by 5 takes away 3 and gives 0.
    showId = value >= 0 ? showId + magnitude : showId - std::min(showId, magnitude);
}

void Data::Language::Describe(Type<Language>& type) {
    type.Field("language", &Language::language);
    type.Field("placements", &Language::placements);
}

Data::PlacementId& Data::Language::GetPlacementId(int placementId) {
    return FindOrAppend(placements, &PlacementId::placementId, placementId);
}

std::uint64_t Data::Language::GetShowIdForPlacement(int placementId) {
    return GetPlacementId(placementId).showId;
}

void Data::Language::IncreaseShowIdForPlacement(int placementId, int value) {
    GetPlacementId(placementId).IncreaseShowId(value);
}

void Data::AppId::Describe(Type<AppId>& type) {
    type.Field("appId", &AppId::appId);
    type.Field("languages", &AppId::languages);
}

Data::Language& Data::AppId::GetLanguage(const std::string& language) {
    return FindOrAppend(languages, &Language::language, language);
}

std::uint64_t Data::AppId::GetShowIdForPlacement(const std::string& lang, int placementId) {
    return GetLanguage(lang).GetShowIdForPlacement(placementId);
}

void Data::AppId::IncreaseShowIdForPlacement(const std::string& lang, int placementId, int value) {
    GetLanguage(lang).IncreaseShowIdForPlacement(placementId, value);
}

void Data::Describe(Type<Data>& type) {
    type.Field("appIds", &Data::appIds);
}

// Appends a missing application, so even reading a counter can change the tree.
Data::AppId& Data::GetAppId(int appId) {
    return FindOrAppend(appIds, &AppId::appId, appId);
}

std::uint64_t Data::GetShowIdForPlacement(int appId, const std::string& lang, int placementId) {
    return GetAppId(appId).GetShowIdForPlacement(lang, placementId);
}

void Data::IncreaseShowIdForPlacement(int appId, const std::string& lang, int placementId, int value) {
    GetAppId(appId).IncreaseShowIdForPlacement(lang, placementId, value);
}

// The path is initialised before the body runs, and LoadFromDisk depends on it.
HouseAdsShowIdManager::HouseAdsShowIdManager() : savePath(Device::DataFolder() / saveFile) {
    LoadFromDisk();
}

std::uint64_t HouseAdsShowIdManager::GetShowIdForPlacement(int appId, const std::string& lang,
                                                           int placementId) {
    const std::uint64_t showId = houseAdsShowIdManagerData.GetShowIdForPlacement(appId, lang, placementId);
    // A count of 0 may mean that the lookup has just made the entry, so the tree is saved. Until
    // the first increase, each lookup writes the file again.
    if (showId == 0) SaveToDisk();
    return showId;
}

void HouseAdsShowIdManager::IncreaseShowIdForPlacement(int appId, const std::string& lang, int placementId,
                                                       int value) {
    houseAdsShowIdManagerData.IncreaseShowIdForPlacement(appId, lang, placementId, value);
    SaveToDisk();
}

void HouseAdsShowIdManager::SaveToDisk() const {
    SavedFiles::WriteOwn(savePath, ToJson(houseAdsShowIdManagerData).Dump());
}

void HouseAdsShowIdManager::LoadFromDisk() {
    try {
        // The assignment comes after parsing and reading have both succeeded, so an exception
        // leaves the present counters untouched.
        houseAdsShowIdManagerData = ReadCounters(Json::Parse(SavedFiles::ReadOrEmpty(savePath)));
    } catch (const ContentError&) {
        // Not JSON at all: every counter starts from 0.
    }
}

}  // namespace gridlash
