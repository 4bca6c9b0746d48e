#pragma once

#include <vector>

#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace gridlash {

/// A beam that reaches to the first obstacle and sets off the LaserEffectors that enter it.
/// All lasers share one hum and one buzz.
class LaserBehaviour : public Component {
public:
    static void Describe(Type<LaserBehaviour>& type);

    float BeamDistance() const { return beamSpriteRenderer->Size().y; }

private:
    void OnEnable() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnTriggerEnter(Collider& other) override;
    void OnDisable() override;
    void OnDestroy() override;

    void MeasureBeam();
    void SetBeamLength(float length);
    static void StartHum();
    static void StopHum();
    void WantBuzz();
    void GiveUpBuzz();

    static inline bool SoundPlaying = false;
    static inline int lasersSwitchedOn = 0;
    /// The lasers that want the buzz, and their number. Each takes itself off when it goes dark.
    static inline std::vector<const LaserBehaviour*> LaserSoundBehaviours;
    static inline int InteractionSoundPlaying = 0;

    bool PerformExplosion = false;
    /// The beam leaves along this object's down axis.
    Handle<Object> beamTransform;
    Handle<SpriteRenderer> beamSpriteRenderer;
    Handle<SpriteRenderer> shineSpriteRenderer;
    Handle<BoxCollider> beamCollider;
    Handle<Object> laserEndParticles;
    float maxBeamSize = 90;
    LayerMask beamLayerMask;

    float initialDistance = 0;
    bool started = false;
};

}  // namespace gridlash
