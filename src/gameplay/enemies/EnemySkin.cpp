/*
 * Swaps the pictures of a figure's parts for those of the same name in a given atlas.
 */
#include "gameplay/enemies/EnemySkin.h"

namespace gridlash {

void EnemySkin::Describe(Type<EnemySkin>& type) {
    type.Field("enemyAtlasType", &EnemySkin::enemyAtlasType);
    type.Field("skinParts", &EnemySkin::skinParts);
    type.Operation("SetSkin", &EnemySkin::SetSkin);
}

void EnemySkin::CheckContent() const {
    for (const auto& part : skinParts) {
        // The atlas is searched by the name of the part's picture.
        if (part && !part->sprite) throw ContentError("skinParts: {} has no picture", part->Owner().Name());
    }
}

void EnemySkin::SetSkin(const SpriteAtlas& atlas) {
    for (const auto& part : skinParts) {
        // Kept before the sprite is replaced, because both the search and the error message need
        // the old name.
        const std::string name = part->sprite.Name();
        part->sprite = atlas.GetSprite(name);
        // Parts earlier in the list already wear the new picture when this throws.
        if (!part->sprite) throw ContentError("{}: the atlas has no picture \"{}\"", Owner().Path(), name);
    }
}

}  // namespace gridlash
