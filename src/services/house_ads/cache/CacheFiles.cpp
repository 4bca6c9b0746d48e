/*
 * Builds the folder path that adverts and frame sprites share, and turns a cached picture file
 * into a sprite.
 */
#include "services/house_ads/cache/CacheFiles.h"

#include "engine/net/Address.h"
#include "engine/storage/Files.h"
#include "platform/Device.h"

namespace gridlash {
inline namespace OrvendelAdsManager {

std::string LanguageFolder(int appId, const std::string& language) {
    return fmt::format("{}/{}/{}/", Device::DataFolder().native(), appId, language);
}

Sprite LoadCachedPicture(const std::string& address) {
    const auto file = Address::ToFile(address);
    Texture texture = file ? Texture::Decode(Files::ReadOrEmpty(*file)) : Texture();
    // One check covers an address that is no file, a missing file and bytes that do not decode.
    if (!texture) return {};
    texture.SetSmooth(false);
    return Sprite(texture, Vec2(0.5f), address);
}

}  // namespace OrvendelAdsManager
}  // namespace gridlash
