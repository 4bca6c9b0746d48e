#pragma once

#include <string>

#include "engine/physics/Rigidbody.h"
#include "engine/scene/Template.h"

namespace gridlash {

/// A drone that drifts at a set velocity until something hits it hard enough.
class BalloonBehaviour : public Component {
public:
    static void Describe(Type<BalloonBehaviour>& type);

    void DestroyBalloon();
    void SetVelocityX(float x) { balloonVelocity.x = x; }
    void SetVelocityY(float y) { balloonVelocity.y = y; }

    void PlayDroneIdleSound();

    /// Does nothing while there are other drones to be heard.
    void PauseDroneIdleSound();
    void PauseOnSceneChange(const std::string& sceneName);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnContactBegin(const Contact& contact) override;

    Vec2 balloonVelocity{0, 1};
    Template destroyObjectParticles;
    float balloonDestroyVelocityThreshold = 2;

    /// This drone started the hum.
    bool SoundPlaying = false;
    Handle<Rigidbody> _rgBody;
};

}  // namespace gridlash
