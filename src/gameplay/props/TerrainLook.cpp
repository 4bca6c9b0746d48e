/*
 * Picks the body and surface pictures for the selected world, then fits both to the box collider.
 */
#include "gameplay/props/TerrainLook.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "frame/core/Globals.h"

namespace gridlash {
namespace {

Sprite ForSelectedWorld(const std::vector<Sprite>& pictures) {
    // Has to come first: with no pictures the upper limit below would be 0, under the lower limit
    // of 1, which std::clamp does not allow.
    if (pictures.empty()) return {};
    const LevelData* level = Globals::instance()->gameData.LevelData();
    const int world = level ? level->worldId : 1;
    // With three pictures, world 5 takes index 2 and world 0 takes index 0.
    return pictures[std::clamp(world, 1, static_cast<int>(pictures.size())) - 1];
}

}  // namespace

void TerrainLook::Describe(Type<TerrainLook>& type) {
    type.Needs<BoxCollider>();
    type.Required("body", &TerrainLook::body);
    type.Required("surface", &TerrainLook::surface);
    type.Field("bodyPictures", &TerrainLook::bodyPictures);
    type.Field("surfacePictures", &TerrainLook::surfacePictures);
}

void TerrainLook::OnCreate() {
    const Vec2 size = Require<BoxCollider>().Size();
    body->sprite = ForSelectedWorld(bodyPictures);
    body->SetSize(size);
    surface->sprite = ForSelectedWorld(surfacePictures);
    // Measures the sprite assigned just above, so the order matters; the strip is never taller
    // than the ground.
    surface->SetSize({size.x, std::min(size.y, surface->sprite.WorldSize().y)});
    surface->Owner().SetLocalPosition({0, size.y / 2});
}

}  // namespace gridlash
