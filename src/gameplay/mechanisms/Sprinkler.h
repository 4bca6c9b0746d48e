#pragma once

#include <array>
#include <vector>

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace gridlash {

/// A water jet whose stream turns shots aside wherever it flows at the moment.
class Sprinkler : public Component {
public:
    static void Describe(Type<Sprinkler>& type);

    void ToggleSprinkler();
    void SetEnabledState(bool state);
    void SetLifeTime(float seconds);

private:
    static constexpr int segmentCount = 12;

    void OnCreate() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

    void SetFlowing(bool flowing);
    void ScanStream() const;
    /// True when the segment touches something.
    bool DeflectAlong(Vec2 start, Vec2 end) const;

    Handle<ParticleSystem> particles;
    float waterSpeed = 20;
    float lifeTime = 0.66f;
    LayerMask bulletMask;
    float collisionRadius = 0.12f;
    bool startDisabled = false;
    bool useTurnOnOff = false;
    float enabledTime = 2;
    float disabledTime = 2;
    int steps = segmentCount;

    Handle<Object> originTransform;
    Handle<ParticleSystem> detailParticles;
    /// The state at the nozzle.
    bool isEnabled = true;
    float gravity = 0;
    float timeStep = 0;
    /// The stream, as offsets from the nozzle.
    std::array<Vec2, segmentCount + 1> scanPoints{};
    /// Ages of the on/off fronts that travel down the stream, youngest first.
    std::vector<float> togglePoints;
    float enabledTimer = 0;
};

}  // namespace gridlash
