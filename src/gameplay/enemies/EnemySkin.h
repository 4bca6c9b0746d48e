#pragma once

#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "gameplay/enemies/EnemyAtlasesList.h"

namespace gridlash {

/// The parts of a figure whose pictures change with the world.
class EnemySkin : public Component {
public:
    static void Describe(Type<EnemySkin>& type);

    /// Each part takes the atlas's picture that is named like its present one.
    void SetSkin(const SpriteAtlas& atlas);

    EnemyAtlasType enemyAtlasType = EnemyAtlasType::Default;

private:
    void CheckContent() const override;

    std::vector<Handle<SpriteRenderer>> skinParts;
};

}  // namespace gridlash
