/*
 * Builds a sprite's path from the world's number and the kind of picture, then looks the sprite
 * up.
 */
#include "frame/levels/ArtworksHelper.h"

#include "engine/core/Log.h"

namespace gridlash {

Sprite ArtworksHelper::GetArtwork(int world, ArtworkType type) {
    std::string path = "WorldsArtworksSprites/Backgrounds/";
    // World 3 ends in "bg_3" as a background, "world_3" as a sketch and plain "3" for DEFAULT.
    if (type == ArtworkType::BACKGROUND) path += "bg_";
    if (type == ArtworkType::SKETCH) path += "world_";
    path += std::to_string(world);

    Log::Info("Loading artwork {}", path);
    return Sprite::Find(path);
}

}  // namespace gridlash
