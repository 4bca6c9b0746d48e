/*
 * Flies until something enters its trigger or Explode is called, then detonates once and destroys
 * itself. A ball that leaves the view is removed without a blast.
 */
#include "gameplay/props/CannonBall.h"

#include <utility>

#include "gameplay/effects/ParticleDetacher.h"
#include "gameplay/shots/Explosion.h"
#include "gameplay/shots/OutOfView.h"

namespace gridlash {

void CannonBall::Describe(Type<CannonBall>& type) {
    type.Needs<Rigidbody>();
    type.Field("explosionRange", &CannonBall::explosionRange);
    type.Field("explosionForce", &CannonBall::explosionForce);
    type.Field("explosionParticles", &CannonBall::explosionParticles);
    type.Field("trailParticles", &CannonBall::trailParticles);
    type.State("exploaded", &CannonBall::exploaded);
    type.Operation("Explode", &CannonBall::Explode);
    type.Operation("SetVelocity", &CannonBall::SetVelocity);
}

void CannonBall::OnCreate() {
    rigidbody = Get<Rigidbody>();
    camera = Camera::Main();
}

void CannonBall::OnFrame() {
    if (IsShotOutOfView(Owner().Position(), camera)) Owner().Destroy();
}

void CannonBall::OnTriggerEnter(Collider&) {
    Explode();
}

void CannonBall::Explode() {
    // The blast reaches its own receiver too, which may be wired back to here.
    if (std::exchange(exploaded, true)) return;
    Explosion{.center = Owner().Position(), .radius = explosionRange, .power = explosionForce}.Detonate();
    if (explosionParticles) explosionParticles->Play();
    // Has to come before Destroy, because particle systems still attached would vanish together
    // with the ball.
    ParticleDetacher::DetachAll(Owner());
    Owner().Destroy();
}

void CannonBall::SetVelocity(float vel) {
    // The heading is read at the moment of the call, so the ball must be rotated first. A negative
    // value sends it backwards.
    rigidbody->SetVelocity(Owner().Up() * vel);
}

}  // namespace gridlash
