#pragma once

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace gridlash {

class CoinsCounter;

/// A bobbing coin that anything collects by touching it.
class CollectibleCoinBehaviour : public Component {
public:
    static void Describe(Type<CollectibleCoinBehaviour>& type);

    void DestroyCoin();

    /// Empty in a scene that counts no coins.
    Handle<CoinsCounter> coinsCounter;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;

    Template explosionParticles;
    Template coinTrail;
    float animationAmplitude = 0.1f;
    Handle<SpriteRenderer> coinSR;
};

}  // namespace gridlash
