/*
 * Downloads the frame sprites for an application and language and serves them to callers.
 * GetAllSpritesFromServer fetches the address list, ReceiveJson starts a download for each sprite,
 * and the results gather in webSprites until a set is full, when it is queued for writing and
 * dropped from memory. GetCachedSprite looks for the file on the disk, never in webSprites, and
 * falls back to the built-in picture. Init has to come before both, as it supplies the
 * application, language and base address that they use.
 */
#include "services/house_ads/cache/HouseAdsCachingSpritesManager.h"

#include <algorithm>
#include <ranges>

#include "engine/net/Address.h"
#include "engine/storage/Files.h"
#include "engine/storage/SavedFiles.h"
#include "services/house_ads/cache/CacheFiles.h"

namespace gridlash {
namespace {

using Manager = HouseAdsCachingSpritesManager;

// One empty address turns down the whole list, because a set short of one sprite could never
// become full.
std::optional<HouseAdsCachingSpritesManagerResponseDTO> ValidateSpriteList(
    const HouseAdsCachingSpritesManagerResponseDTO& list) {
    const auto isMissing = [&list](FileNameCachedSprite type) { return list.AddressOf(type).empty(); };
    return std::ranges::any_of(allFrameSprites, isMissing) ? std::nullopt : std::optional(list);
}

// Empty bytes are turned down, so that they do not count towards a full set.
std::optional<OutputBytesDTO> ValidateOutputDTOBytesObject(const OutputBytesDTO& output) {
    return output.bytes.empty() ? std::nullopt : std::optional(output);
}

}  // namespace

void Manager::Describe(Type<Manager>& type) {
    type.State("appId", &Manager::appId);
    type.State("language", &Manager::language);
    type.State("http", &Manager::http);
    type.State("platform", &Manager::platform);
    type.Field("httpJsonSpritesDataPhpFile", &Manager::httpJsonSpritesDataPhpFile);
    type.State("requestId", &Manager::requestId);
    type.Operation("GetAllSpritesFromServer", &Manager::GetAllSpritesFromServer);
}

void Manager::Init(int newAppId, std::string newLanguage, PlatformType newPlatform, std::string baseAddress) {
    appId = newAppId;
    language = std::move(newLanguage);
    platform = newPlatform;
    http = std::move(baseAddress);
}

// Downloading

void Manager::GetAllSpritesFromServer() {
    const std::string address = http + httpJsonSpritesDataPhpFile;
    // A live request for the same application, language and address gets its wait time reset
    // instead of a twin.
    if (ListDownloader* live = IsJsonRequestExists(appId, language, address)) return live->ResetWaitTime();

    auto& request = CreateRequest<ListDownloader>(
        *this, "HouseAdsCachingSpritesManager_GetAllSpritesFromServerRequest_", requestId);
    request.SetRequestDataAndSend(address, requestId, {appId, language, platform},
                                  {this, &Manager::ReceiveJson}, {this, &Manager::DeleteJsonRequest},
                                  ValidateSpriteList);
    jsonRequests.emplace_back(&request);
    // Raised only after the object's name and the request's id have both been taken from it.
    // DeleteJsonRequest uses that id to forget the request.
    ++requestId;
}

Manager::ListDownloader* Manager::IsJsonRequestExists(int application, const std::string& code,
                                                      const std::string& address) const {
    return FindRequest(jsonRequests, [&](const ListDownloader& request) {
        return request.GetInputDTO().IsFor(application, code) && request.GetHttp() == address;
    });
}

void Manager::ReceiveJson(const BasicRequestDTO& input, const SpriteList& output) {
    for (auto type = allFrameSprites.rbegin(); type != allFrameSprites.rend(); ++type) {
        // Application, language and platform come from the request, not from the members, which
        // another Init may have changed since it was sent.
        SendGetImageToCache(input.applicationId, input.language, input.platform, output.AddressOf(*type),
                            *type);
    }
}

void Manager::SendGetImageToCache(int application, const std::string& code, PlatformType device,
                                  const std::string& address, FileNameCachedSprite fileType) {
    if (SpriteDownloader* live = IsBytesRequestExists(application, code, address, fileType)) {
        return live->ResetWaitTime();
    }
    auto& request =
        CreateRequest<SpriteDownloader>(*this, "HouseAdsCachingSpritesManagerRequest_", requestId);
    request.SetRequestDataAndSend(address, requestId, {{application, code, device}, fileType},
                                  {this, &Manager::ReceiveBytes}, {this, &Manager::DeleteBytesRequest},
                                  ValidateOutputDTOBytesObject);
    bytesRequests.emplace_back(&request);
    ++requestId;
}

Manager::SpriteDownloader* Manager::IsBytesRequestExists(int application, const std::string& code,
                                                         const std::string& address,
                                                         FileNameCachedSprite fileType) const {
    return FindRequest(bytesRequests, [&](const SpriteDownloader& request) {
        const SpriteRequest& input = request.GetInputDTO();
        // Two sprites may share one address, so the type is compared as well. Otherwise the second
        // would pass for a repeat of the first and the set would stay short.
        return input.IsFor(application, code) && input.fileType == fileType && request.GetHttp() == address;
    });
}

// Gathering sets

void Manager::ReceiveWebSpriteResponse(const SpriteRequest& input, const OutputBytesDTO& output) {
    InsertSpriteToRam(input.applicationId, input.language,
                      {input.fileType, output.bytes, GetCurrentPath(input.applicationId, input.language),
                       GetFullPathWithtExtension(input.applicationId, input.language, input.fileType)});
    // Looks through all the sets, though only the one just added to can have become full, as full
    // ones are emptied each time.
    SaveToDiskAndDeleteFromRAM(CheckIfHaveAllSetAllAppIdAndLanguages());
}

void Manager::InsertSpriteToRam(int application, const std::string& code, WebSprite sprite) {
    std::vector<WebSprite>& held = webSprites[{application, code}];
    // A sprite that arrives again replaces the one held. If it were added, five types with one of
    // them twice would count as a full set of six.
    const auto same = std::ranges::find(held, sprite.fileType, &WebSprite::fileType);
    if (same == held.end()) {
        held.push_back(std::move(sprite));
    } else {
        *same = std::move(sprite);
    }
}

bool Manager::CheckIfSpriteExistsInRAM(int application, const std::string& code) const {
    return webSprites.contains({application, code});
}

bool Manager::CheckIfHaveAllSet(int application, const std::string& code) const {
    // Counting is enough, since InsertSpriteToRam keeps one sprite of each type. The key must be
    // in the map, or at() throws.
    return webSprites.at({application, code}).size() == allFrameSprites.size();
}

std::vector<Manager::SetKey> Manager::CheckIfHaveAllSetAllAppIdAndLanguages() const {
    std::vector<SetKey> complete;
    for (const auto& [key, held] : webSprites) {
        if (CheckIfHaveAllSet(key.first, key.second)) complete.push_back(key);
    }
    return complete;
}

void Manager::SaveToDiskAndDeleteFromRAM(const std::vector<SetKey>& sets) {
    for (const SetKey& key : sets) {
        // The exchange takes the sprites out and leaves an empty list under the key, so the next
        // fetch of this set starts counting from zero.
        for (const WebSprite& sprite : std::exchange(webSprites[key], {})) {
            if (Files::MakeFolder(sprite.fileDirectory))
                SavedFiles::WriteOwn(sprite.filePath, sprite.spriteBytes);
        }
    }
}

// Loading

void Manager::GetCachedSprite(FileNameCachedSprite type, Callback<const Sprite&> callback) {
    const std::string filePath = GetFullPathWithtExtension(appId, language, type);
    if (IsSpriteDownloaded(filePath)) {
        StartRoutine(GetDownloadedCachedSprite(filePath, type, std::move(callback)));
    } else {
        // The callback runs before this method returns, so the caller must be ready for it by
        // then.
        callback(BuiltInSprite(type));
    }
}

// Takes the path and callback by value, because the routine goes on after GetCachedSprite has
// returned and its locals are gone.
Routine Manager::GetDownloadedCachedSprite(std::string filePath, FileNameCachedSprite type,
                                           Callback<const Sprite&> callback) {
    co_await NextFrame();
    const Sprite downloaded = LoadCachedPicture(Address::OfFile(filePath));
    // That the file exists does not mean it decodes, so a damaged one also ends in the built-in
    // sprite.
    callback(downloaded ? downloaded : BuiltInSprite(type));
}

bool Manager::IsSpriteDownloaded(const std::string& filePath) {
    return Files::Exists(filePath);
}

Sprite Manager::BuiltInSprite(FileNameCachedSprite type) {
    return Sprite::Load(GetPathToLocalResourcesDirectory() + GetFileNameWithoutExtension(type));
}

// Paths

std::string Manager::GetCurrentPath(int application, const std::string& code) {
    // The same folder in which AdsCaching keeps its numbered placement folders, so the sprite
    // files lie beside them.
    return LanguageFolder(application, code);
}

std::string Manager::GetFullPathWithtExtension(int application, const std::string& code,
                                               FileNameCachedSprite type) {
    // Application 7, language "en" and the portrait header give the data folder followed by
    // "/7/en/interstitial_portrait_image_header.png".
    return GetCurrentPath(application, code) + GetFileNameWithExtension(type);
}

std::string Manager::GetFullPathWithoutExtension(FileNameCachedSprite type) const {
    return GetCurrentPath(appId, language) + GetFileNameWithoutExtension(type);
}

std::string Manager::GetFileNameWithoutExtension(FileNameCachedSprite type) {
    // The enumerator's name serves as the file name, the built-in resource name and the field name
    // in the address list, so renaming one affects all three.
    return std::string(NameOf(type));
}

std::string Manager::GetFileNameWithExtension(FileNameCachedSprite type) {
    return GetFileNameWithoutExtension(type) + ".png";
}

}  // namespace gridlash
