/*
 * Stores one advert for each placement and hands it back as a HouseAdDTO. CacheAd empties the
 * placement's stage folder and queues the media, and a callback then fills in the status file and
 * raises the ready flag. GetCachedAd confirms that the media is there, moves the stage to its
 * final folder if that is still due, and builds its result from the status. Two flags link the two
 * halves: cached means a promoted advert, ready without cached means a staged one, and neither
 * means there is nothing to show.
 */
#include "services/house_ads/cache/AdsCaching.h"

#include "engine/net/Address.h"
#include "engine/storage/Files.h"
#include "engine/storage/SavedFiles.h"
#include "services/house_ads/cache/CacheFiles.h"

namespace gridlash {

namespace fs = std::filesystem;
namespace {

// A range check, so it relies on the picture types standing together in AdType, from Banner to
// InterstitialLandscape. IsVideo relies on the same for its own types.
bool IsPicture(AdType type) {
    return type >= AdType::Banner && type <= AdType::InterstitialLandscape;
}

bool IsVideo(AdType type) {
    return type >= AdType::FullScreenPortraitVideo && type <= AdType::WindowedLandscapeVideo;
}

/// Hands the media over to the writing thread, which tells `stored` whether it is on the disk.
void CacheAdDataOfType(std::string_view data, AdType type, const std::string& path,
                       SavedFiles::Written stored) {
    if (IsPicture(type)) {
        SavedFiles::WriteOwn(path + HouseAdDTO::pictureFile, std::string(data), std::move(stored));
    } else if (IsVideo(type)) {
        SavedFiles::WriteOwn(path + HouseAdDTO::videoFile, std::string(data), std::move(stored));
    } else {
        // Nothing to write for other types, so the callback runs at once and the advert is still
        // described. HoldsMedia agrees by asking for no file.
        stored(true);
    }
}

bool HoldsMedia(const std::string& path, AdType type) {
    if (IsPicture(type)) return Files::Exists(path + HouseAdDTO::pictureFile);
    return !IsVideo(type) || Files::Exists(path + HouseAdDTO::videoFile);
}

/// A link in the folder counts as a file, and is not followed.
bool DeleteEntries(const fs::path& folder, bool subdirectories) {
    std::error_code error;
    for (fs::directory_iterator entry(folder, error); !error && entry != fs::directory_iterator();) {
        if (fs::is_directory(entry->symlink_status(error)) == subdirectories) fs::remove_all(*entry, error);
        // Skipped after a failed removal, because a successful increment would clear the error and
        // the failure would go unreported.
        if (!error) entry.increment(error);
    }
    return !error;
}

bool DeleteAllFilesInDirectory(const fs::path& folder) {
    return DeleteEntries(folder, /*subdirectories=*/false);
}

bool DeleteAllSubdirectoriesInDirectory(const fs::path& folder) {
    return DeleteEntries(folder, /*subdirectories=*/true);
}

bool MakeEmptyDirectory(const fs::path& folder) {
    // The folder is made first, since listing a missing one is an error and DeleteEntries would
    // return false.
    return Files::MakeFolder(folder) && DeleteAllFilesInDirectory(folder) &&
           DeleteAllSubdirectoriesInDirectory(folder);
}

bool DeleteDirectory(const fs::path& folder) {
    // With its closing slash, the path of a link would name what the link points to.
    const fs::path entry = folder.has_filename() ? folder : folder.parent_path();
    std::error_code error;
    // Removing a path that does not exist is no error, so the first promotion of a placement, with
    // no older folder to delete, gets through.
    fs::remove_all(entry, error);
    return !error;
}

}  // namespace

void AdsCaching::Initialize(int newAppId, std::string newLanguage) {
    appId = newAppId;
    language = std::move(newLanguage);
}

void AdsCaching::CacheAd(const HouseAdRequestDTO& request, const HouseAdResponseDTO& response,
                         std::string_view data, std::string_view /*optionalData*/) {
    // Has to come before BindStatus, as the status file is created only inside an existing folder.
    if (!Files::MakeFolder(GetPlacementPath(request.placement))) return;
    AdsCachingStatus& status = BindStatus(request.placement);

    const std::string stage = GetTmpPath(request.placement);
    // Lowered before the stage is emptied, so that the status does not call a half-emptied stage
    // ready.
    status.SetIsTmpReady(false);
    if (!MakeEmptyDirectory(stage)) return;

    // The advert is described once its media is on the disk; until then the one before it is kept.
    const auto describe = [placement = GetPlacementPath(request.placement), response](bool stored) {
        // A failed write leaves the ready flag down and the cached flag as it was, so an advert
        // already promoted goes on being served.
        if (!stored) return;
        // A status of its own, because the shared one may be bound to another placement by the
        // time the media is written.
        AdsCachingStatus status(placement);
        // Both flags stay down while the keys change: whichever of these versions of the file reaches the
        // disk, it never pairs the keys of one advert with the media of another.
        status.SetIsAdCached(false);
        status.SetCachedAdType(response.adType);
        status.SetAdURL(response.clickUrl);
        status.SetButtonColor(ParseHtmlColor(response.buttonColor));
        status.SetButtonText(response.buttonText);
        status.SetAdName(ParseAdNameFromUrl(response.url));
        status.SetIsTmpReady(true);
    };
    CacheAdDataOfType(data, static_cast<AdType>(response.adType), stage, describe);
}

bool AdsCaching::IsAdCached(int placementId) {
    // Not a pure query: ConfirmAdvert lowers both flags when the media is gone.
    return Files::Exists(GetPlacementPath(placementId)) && ConfirmAdvert(placementId);
}

std::optional<HouseAdDTO> AdsCaching::GetCachedAd(int placementId) {
    if (!IsAdCached(placementId)) return std::nullopt;
    AdsCachingStatus& status = BindStatus(placementId);
    if (!status.IsAdCached()) {
        if (!MoveTmpToUncompressed(placementId)) return std::nullopt;
        // Raised only after the move. If the move fails, the ready flag is still up and a later
        // call tries again.
        status.SetIsAdCached(true);
    }

    return HouseAdDTO{.adType = static_cast<AdType>(status.CachedAdType()),
                      .path = Address::OfFile(GetUncompressedPath(placementId)),
                      .adURL = status.AdURL(),
                      .adButtonColor = status.ButtonColor(),
                      .adButtonText = status.ButtonText(),
                      .adName = status.AdName()};
}

void AdsCaching::DeletePlacement(int placementId) const {
    DeleteDirectory(GetPlacementPath(placementId));
}

std::string AdsCaching::ParseAdNameFromUrl(std::string_view url) {
    // For "ads/summer.v2.png" the last slash is at 3, the segment is "summer.v2.png" and its last
    // dot is at 9, which gives "summer.v2". With no slash, npos + 1 wraps to 0 and the whole text
    // is the segment; with no dot, the whole segment is kept.
    const std::string_view segment = url.substr(url.rfind('/') + 1);
    return std::string(segment.substr(0, segment.rfind('.')));
}

std::string AdsCaching::GetLocalizedAppPath() const {
    return LanguageFolder(appId, language);
}

std::string AdsCaching::GetPlacementPath(int placementId) const {
    // Application 7, language "en" and placement 3 give the data folder followed by "/7/en/3/".
    return fmt::format("{}{}/", GetLocalizedAppPath(), placementId);
}

AdsCachingStatus& AdsCaching::BindStatus(int placementId) {
    // Replaces the status bound before, so a reference from an earlier call must not be used for
    // its old placement.
    return cachingStatus.emplace(GetPlacementPath(placementId));
}

bool AdsCaching::ConfirmAdvert(int placementId) {
    AdsCachingStatus& status = BindStatus(placementId);
    const bool promoted = status.IsAdCached();
    if (!promoted && !status.IsTmpReady()) return false;

    // A promoted advert wins even while a new download has the ready flag down, so the old one
    // stays available until the new one is described.
    const std::string stage = promoted ? GetUncompressedPath(placementId) : GetTmpPath(placementId);
    if (HoldsMedia(stage, static_cast<AdType>(status.CachedAdType()))) return true;
    status.SetIsTmpReady(false);
    status.SetIsAdCached(false);
    return false;
}

bool AdsCaching::MoveTmpToUncompressed(int placementId) const {
    // The old folder must go first, since a directory cannot be renamed onto one that still has
    // files in it.
    if (!DeleteDirectory(GetUncompressedPath(placementId))) return false;
    std::error_code error;
    fs::rename(GetTmpPath(placementId), GetUncompressedPath(placementId), error);
    // The rename took the stage folder away, so an empty one is put back. The result reports the
    // rename alone.
    Files::MakeFolder(GetTmpPath(placementId));
    return !error;
}

}  // namespace gridlash
