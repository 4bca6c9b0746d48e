#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Type.h"

namespace gridlash {
inline namespace OrvendelAdsManager {

/// A counter for each application, language and placement. Looking one up makes it if it is missing.
struct HouseAdsShowIdManagerData {
    struct PlacementId {
        static void Describe(Type<PlacementId>& type);

        /// A negative value lowers the counter, but not below 0.
        void IncreaseShowId(int value);

        int placementId = 0;
        std::uint64_t showId = 0;
    };

    struct Language {
        static void Describe(Type<Language>& type);
        PlacementId& GetPlacementId(int placementId);
        std::uint64_t GetShowIdForPlacement(int placementId);
        void IncreaseShowIdForPlacement(int placementId, int value);

        std::string language;
        std::vector<PlacementId> placements;
    };

    struct AppId {
        static void Describe(Type<AppId>& type);
        Language& GetLanguage(const std::string& language);
        std::uint64_t GetShowIdForPlacement(const std::string& lang, int placementId);
        void IncreaseShowIdForPlacement(const std::string& lang, int placementId, int value);

        int appId = 0;
        std::vector<Language> languages;
    };

    static void Describe(Type<HouseAdsShowIdManagerData>& type);
    AppId& GetAppId(int appId);
    std::uint64_t GetShowIdForPlacement(int appId, const std::string& lang, int placementId);
    void IncreaseShowIdForPlacement(int appId, const std::string& lang, int placementId, int value);

    std::vector<AppId> appIds;
};

/// Counts the server's answers for each placement, in a file. The server rotates its adverts by that count.
class HouseAdsShowIdManager {
public:
    static constexpr auto saveFile = "HouseAdsShowIdManagerData.dat";

    HouseAdsShowIdManager();

    std::uint64_t GetShowIdForPlacement(int appId, const std::string& lang, int placementId);
    void IncreaseShowIdForPlacement(int appId, const std::string& lang, int placementId, int value);

    void SaveToDisk() const;
    /// A file that is missing or makes no sense leaves the counters as they are.
    void LoadFromDisk();

private:
    std::filesystem::path savePath;
    HouseAdsShowIdManagerData houseAdsShowIdManagerData;
};

}  // namespace OrvendelAdsManager
}  // namespace gridlash
