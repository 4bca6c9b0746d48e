#pragma once

#include <string>
#include <string_view>

#include "services/house_ads/cache/HtmlColor.h"

namespace gridlash {
inline namespace OrvendelAdsManager {

/// The file that says what a placement's folder holds. Nothing is kept in memory: each call goes to the
/// disk, and each setter tells whether it got there.
class AdsCachingStatus {
public:
    /// Makes the file if the folder has none.
    explicit AdsCachingStatus(const std::string& placementFolder);

    /// The download stage holds a whole advert.
    bool IsTmpReady() const { return ReadKey(isTmpReadyKey) == 1; }
    bool SetIsTmpReady(bool ready) { return WriteKey(isTmpReadyKey, ready ? 1 : 0); }

    /// The download has moved on to "uncompressed/", where the views read it.
    bool IsAdCached() const { return ReadKey(isAdCachedKey) == 1; }
    bool SetIsAdCached(bool cached) { return WriteKey(isAdCachedKey, cached ? 1 : 0); }

    int CachedAdType() const { return ReadKey(cachedAdTypeKey); }
    bool SetCachedAdType(int adType) { return WriteKey(cachedAdTypeKey, adType); }

    std::string AdURL() const { return ReadStringKey(adUrlKey); }
    bool SetAdURL(std::string_view url) { return WriteKey(adUrlKey, url); }

    Color ButtonColor() const { return ParseHtmlColor(ReadStringKey(buttonColorKey)); }
    bool SetButtonColor(const Color& color) { return WriteKey(buttonColorKey, ToHtmlColor(color)); }

    std::string ButtonText() const { return ReadStringKey(buttonTextKey); }
    bool SetButtonText(std::string_view text) { return WriteKey(buttonTextKey, text); }

    std::string AdName() const { return ReadStringKey(adNameKey); }
    bool SetAdName(std::string_view name) { return WriteKey(adNameKey, name); }

    int ReadKey(std::string_view key) const;
    std::string ReadStringKey(std::string_view key) const;
    bool WriteKey(std::string_view key, int value);
    bool WriteKey(std::string_view key, std::string_view value);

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
