/*
 * Defines the frame sprites and the data that travels while they are fetched: first a list of
 * addresses, then one bytes request for each sprite, whose result waits as a WebSprite until the
 * set is full. The enum, the address list and allFrameSprites have to name the same sprites, since
 * code walks the array and looks addresses up by enum value.
 */
#pragma once

#include <array>
#include <string>

#include "services/house_ads/service/Protocol.h"
#include "services/http/GenericDownloader.h"

namespace gridlash {
inline namespace OrvendelAdsManager {

/// The pictures around a full-screen advert. The names are those of their files.
enum class FileNameCachedSprite {
    // Starting at 1 keeps a zeroed fileType from passing for a real sprite.
    interstitial_portrait_image_header = 1,
    interstitial_portrait_image_close_button,
    interstitial_portrait_image_ad_button,
    interstitial_landscape_image_header,
    interstitial_landscape_image_close_button,
    interstitial_landscape_image_ad_button,
};

/// Where each of them can be downloaded.
struct HouseAdsCachingSpritesManagerResponseDTO {
    static void Describe(Type<HouseAdsCachingSpritesManagerResponseDTO>& type);

    const std::string& AddressOf(FileNameCachedSprite sprite) const;

    std::string interstitial_portrait_image_header;
    std::string interstitial_portrait_image_close_button;
    std::string interstitial_portrait_image_ad_button;
    std::string interstitial_landscape_image_header;
    std::string interstitial_landscape_image_close_button;
    std::string interstitial_landscape_image_ad_button;
};

// Its size is what counts as a full set. A sprite left out here would be neither described nor
// requested.
inline constexpr std::array allFrameSprites{FileNameCachedSprite::interstitial_portrait_image_header,
                                            FileNameCachedSprite::interstitial_portrait_image_close_button,
                                            FileNameCachedSprite::interstitial_portrait_image_ad_button,
                                            FileNameCachedSprite::interstitial_landscape_image_header,
                                            FileNameCachedSprite::interstitial_landscape_image_close_button,
                                            FileNameCachedSprite::interstitial_landscape_image_ad_button};

struct HouseAdsCachingSpritesManagerBytesRequestDTO : BasicRequestDTO {
    static void Describe(Type<HouseAdsCachingSpritesManagerBytesRequestDTO>& type);

    // Handed back with the answer, it tells the receiver which sprite the bytes are.
    FileNameCachedSprite fileType{};
};

/// A downloaded frame sprite that waits in memory for the rest of its set.
struct WebSprite {
    FileNameCachedSprite fileType;
    std::string spriteBytes;
    // Both paths are worked out from the request's own application and language when the bytes
    // arrive.
    std::string fileDirectory;
    std::string filePath;
};

class GenericDownloaderJsonWithTypeHouseAdsCachingSpritesManager
    : public GenericDownloaderJson<BasicRequestDTO, HouseAdsCachingSpritesManagerResponseDTO> {};

class GenericDownloaderBytesWithTypeHouseAdsCachingSpritesManager
    : public GenericDownloaderBytes<HouseAdsCachingSpritesManagerBytesRequestDTO, OutputBytesDTO> {};

}  // namespace OrvendelAdsManager
}  // namespace gridlash
