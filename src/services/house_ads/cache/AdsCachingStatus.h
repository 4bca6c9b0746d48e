#pragma once

#include <string>
#include <string_view>

#include "services/house_ads/cache/HtmlColor.h"

namespace gridlash {
inline namespace OrvendelAdsManager {

/// The file that says what a placement's folder holds. Nothing is kept in memory: each setter hands the
/// whole file to the writing thread, and each call reads it back from there until it is on the disk.
class AdsCachingStatus {
public:
    /// Makes the file if the folder has none.
    explicit AdsCachingStatus(const std::string& placementFolder);

    /// The download stage holds a whole advert.
    bool IsTmpReady() const { return ReadKey(isTmpReadyKey) == 1; }
    void SetIsTmpReady(bool ready) { WriteKey(isTmpReadyKey, ready ? 1 : 0); }

    /// The download has moved on to "uncompressed/", where the views read it.
    bool IsAdCached() const { return ReadKey(isAdCachedKey) == 1; }
    void SetIsAdCached(bool cached) { WriteKey(isAdCachedKey, cached ? 1 : 0); }

    int CachedAdType() const { return ReadKey(cachedAdTypeKey); }
    void SetCachedAdType(int adType) { WriteKey(cachedAdTypeKey, adType); }

    std::string AdURL() const { return ReadStringKey(adUrlKey); }
    void SetAdURL(std::string_view url) { WriteKey(adUrlKey, url); }

    Color ButtonColor() const { return ParseHtmlColor(ReadStringKey(buttonColorKey)); }
    void SetButtonColor(const Color& color) { WriteKey(buttonColorKey, ToHtmlColor(color)); }

    std::string ButtonText() const { return ReadStringKey(buttonTextKey); }
    void SetButtonText(std::string_view text) { WriteKey(buttonTextKey, text); }

    std::string AdName() const { return ReadStringKey(adNameKey); }
    void SetAdName(std::string_view name) { WriteKey(adNameKey, name); }

    int ReadKey(std::string_view key) const;
    std::string ReadStringKey(std::string_view key) const;
    void WriteKey(std::string_view key, int value);
    void WriteKey(std::string_view key, std::string_view value);

    bool Exists() const;
    void CreateAndInitializeStatusFile();

private:
    static constexpr auto section = "status";
    static constexpr auto isTmpReadyKey = "tmp_ready";
    static constexpr auto isAdCachedKey = "is_ad_cached";
    static constexpr auto cachedAdTypeKey = "cached_ad_type";
    static constexpr auto adUrlKey = "ad_url";
    static constexpr auto buttonColorKey = "button_color";
    static constexpr auto buttonTextKey = "button_text";
    static constexpr auto adNameKey = "ad_name";

    std::string path;
};

}  // namespace OrvendelAdsManager
}  // namespace gridlash
