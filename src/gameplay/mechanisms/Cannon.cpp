/*
 * Sweeps the barrel each frame until a ball enters, then hides that ball, waits and shoots it out
 * of the barrel's end. The routine handle links the two: while it is set, the barrel stands still
 * and further balls are not taken in.
 */
#include "gameplay/mechanisms/Cannon.h"

#include "engine/physics/Collider.h"
#include "gameplay/shots/BallBehaviour.h"

namespace gridlash {

void Cannon::Describe(Type<Cannon>& type) {
    type.Field("startAngle", &Cannon::startAngle);
    type.Field("rotationAngle", &Cannon::rotationAngle);
    type.Field("rotateAround", &Cannon::rotateAround);
    type.Field("rotationSpeed", &Cannon::rotationSpeed);
    type.Field("timeToFire", &Cannon::timeToFire);
    type.Required("barrelTransform", &Cannon::barrelTransform);
    type.Required("barrelEnd", &Cannon::barrelEnd);
    type.Required("loadedView", &Cannon::loadedView);
    type.Required("muzzleParticles", &Cannon::muzzleParticles);
    type.State("currentAngle", &Cannon::currentAngle);
    type.State("rotationDirection", &Cannon::rotationDirection);
}

void Cannon::OnCreate() {
    TurnBarrel(startAngle);
}

void Cannon::OnStart() {
    currentAngle = startAngle;
    rotationDirection = 1;
    // The wait is copied here, so a later change to `timeToFire` has no effect on the shots.
    fireWait = timeToFire;
}

void Cannon::OnFrame() {
    if (fireCoroutine) return;
    currentAngle += rotationSpeed * Time::Delta() * rotationDirection;
    if (!rotateAround && std::abs(currentAngle - startAngle) > rotationAngle) {
        // Putting the angle exactly on the limit keeps the next frame from finding it outside
        // again and reversing twice. With a start of 90 and a range of 45, an angle of 135.4
        // becomes 135 and the sweep turns back.
        currentAngle = startAngle + rotationAngle * rotationDirection;
        rotationDirection = -rotationDirection;
    }
    TurnBarrel(currentAngle);
}

void Cannon::OnTriggerEnter(Collider& other) {
    BallBehaviour* ball = other.Get<BallBehaviour>();
    if (ball && !fireCoroutine) fireCoroutine = StartRoutine(Fire(ball));
}

Routine Cannon::Fire(Handle<BallBehaviour> ball) {
    ball->Owner().SetActive(false);
    loadedView->SetActive(true);
    co_await Seconds(fireWait);
    loadedView->SetActive(false);
    // The ball may have been destroyed during the wait; the loaded view is already hidden by then,
    // so the cannon does not go on looking full.
    if (!ball) co_return;

    ball->Owner().SetPosition(barrelEnd->Position());
    ball->Owner().SetActive(true);
    ball->ShootBullet(barrelEnd->Up());
    muzzleParticles->Play();
}

void Cannon::TurnBarrel(float angle) {
    // An unturned barrel points down.
    constexpr float barrelOffset = 90;
    // An angle of 90 gives a rotation of 180, which turns the downward barrel to point up.
    barrelTransform->SetRotation(angle + barrelOffset);
}

}  // namespace gridlash
