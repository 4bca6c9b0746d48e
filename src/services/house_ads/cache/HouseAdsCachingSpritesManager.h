#pragma once

#include <map>

#include "engine/render/Sprite.h"
#include "services/house_ads/cache/FrameSprites.h"

namespace gridlash {
inline namespace OrvendelAdsManager {

/// Fetches the frame sprites at each start and stores them as a whole set or not at all, so that old and
/// new ones are never seen together. The built-in set stands in until then.
class HouseAdsCachingSpritesManager : public FindOrCreate<HouseAdsCachingSpritesManager> {
public:
    static void Describe(Type<HouseAdsCachingSpritesManager>& type);

    void Init(int newAppId, std::string newLanguage, PlatformType newPlatform, std::string baseAddress);
    void GetAllSpritesFromServer();

    /// A built-in sprite comes at once, a downloaded one in a later frame.
    void GetCachedSprite(FileNameCachedSprite type, Callback<const Sprite&> callback);

    bool CheckIfSpriteExistsInRAM(int application, const std::string& code) const;

    static std::string GetCurrentPath(int application, const std::string& code);
    static std::string GetFullPathWithtExtension(int application, const std::string& code,
                                                 FileNameCachedSprite type);
    std::string GetFullPathWithoutExtension(FileNameCachedSprite type) const;
    static std::string GetFileNameWithoutExtension(FileNameCachedSprite type);
    static std::string GetFileNameWithExtension(FileNameCachedSprite type);
    static std::string GetPathToLocalResourcesDirectory() { return "HouseAds/DefaultSprites/"; }

private:
    using SpriteList = HouseAdsCachingSpritesManagerResponseDTO;
    using SpriteRequest = HouseAdsCachingSpritesManagerBytesRequestDTO;
    using ListDownloader = GenericDownloaderJsonWithTypeHouseAdsCachingSpritesManager;
    using SpriteDownloader = GenericDownloaderBytesWithTypeHouseAdsCachingSpritesManager;
    /// An application id and a language.
    using SetKey = std::pair<int, std::string>;

    void OnCreate() override { httpRequester = HttpRequester::instance(); }

    ListDownloader* IsJsonRequestExists(int application, const std::string& code,
                                        const std::string& address) const;
    void ReceiveJson(const BasicRequestDTO& input, const SpriteList& output);
    void DeleteJsonRequest(std::uint64_t id) { ForgetRequest(jsonRequests, id); }

    void SendGetImageToCache(int application, const std::string& code, PlatformType device,
                             const std::string& address, FileNameCachedSprite fileType);
    SpriteDownloader* IsBytesRequestExists(int application, const std::string& code,
                                           const std::string& address, FileNameCachedSprite fileType) const;
    void ReceiveBytes(const SpriteRequest& input, const OutputBytesDTO& output) {
        ReceiveWebSpriteResponse(input, output);
    }
    void DeleteBytesRequest(std::uint64_t id) { ForgetRequest(bytesRequests, id); }

    void ReceiveWebSpriteResponse(const SpriteRequest& input, const OutputBytesDTO& output);
    void InsertSpriteToRam(int application, const std::string& code, WebSprite sprite);
    bool CheckIfHaveAllSet(int application, const std::string& code) const;
    std::vector<SetKey> CheckIfHaveAllSetAllAppIdAndLanguages() const;
    void SaveToDiskAndDeleteFromRAM(const std::vector<SetKey>& sets);

    static bool IsSpriteDownloaded(const std::string& filePath);
    static Sprite BuiltInSprite(FileNameCachedSprite type);
    Routine GetDownloadedCachedSprite(std::string filePath, FileNameCachedSprite type,
                                      Callback<const Sprite&> callback);

    Handle<HttpRequester> httpRequester;
    int appId = 0;
    std::string language;
    std::string http;
    PlatformType platform{};
    std::string httpJsonSpritesDataPhpFile = "GetStaticSprites.php";
    /// The id of the next request of either kind.
    std::uint64_t requestId = 0;
    std::vector<Handle<ListDownloader>> jsonRequests;
    std::vector<Handle<SpriteDownloader>> bytesRequests;
    /// At most one of each type in a set.
    std::map<SetKey, std::vector<WebSprite>> webSprites;
};

}  // namespace OrvendelAdsManager
}  // namespace gridlash
