#pragma once

#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"

namespace gridlash {

/// The picture and the particles of a force field.
class GravityFieldAnimation : public Component {
public:
    static void Describe(Type<GravityFieldAnimation>& type);

    /// Prepares for a barrier of that full height.
    void SetSize(float height);
    /// Shows the barrier that high.
    void UpdateSize(float height);
    void StartParticles();
    void StopParticles();

private:
    void OnFrame() override;

    Handle<SpriteRenderer> barierSpriteRenderer;
    /// Marks the barrier's place while it is down.
    Handle<SpriteRenderer> outline;
    Handle<ParticleSystem> energySlideParticle;
    Handle<ParticleSystem> energyTrailParticle;
    float size = 3;

    // A clock that runs round within `max` - `min`; nothing is tied to it.
    float speed = 1;
    float min = 0.3f;
    float max = 1;
    float time = 0;
};

}  // namespace gridlash
