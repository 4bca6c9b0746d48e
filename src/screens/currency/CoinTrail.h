#pragma once

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Component.h"

namespace gridlash {

/// The streak of sparkles that carries a coin up to the counter.
class CoinTrail : public Component {
public:
    static void Describe(Type<CoinTrail>& type);

private:
    void OnCreate() override;
    void OnFrame() override;

    /// Units a frame.
    float maxDistanceDelta = 0.5f;

    Handle<Object> CounterTransform;
    Handle<ParticleSystem> TrailParticles;
    Vec2 destination{0};
    bool stopMovment = false;
};

}  // namespace gridlash
