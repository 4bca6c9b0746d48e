#pragma once

#include <vector>

#include "engine/core/Asset.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/ragdolls/BloodPartcilesObject.h"

namespace gridlash {

/// A spot on a figure that bruises, once, when a ball passes over it.
class EnemyWound : public Component {
public:
    static void Describe(Type<EnemyWound>& type);

    void EnableWound(bool withParticles);

    /// Hides the wound for good.
    void DisableWound();

    bool reactOnBullet = true;

private:
    void OnTriggerEnter(Collider& other) override;

    /// Each on an object that is switched off.
    std::vector<Handle<SpriteRenderer>> woundRenderers;
    Asset<BloodPartcilesObject> bloodPartcilesList;

    Handle<SpriteRenderer> activeWound;
};

}  // namespace gridlash
