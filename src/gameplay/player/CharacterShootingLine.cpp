/*
 * Shows a straight line from the shoot point while the player aims, and kicks a ball along it on
 * release. The line and the shot both take their direction from GetShootDirection, so they agree
 * for the same point. The number of balls is set at creation and falls by one with each shot; it
 * decides whether another ball pops up at the feet. GunFireParticles just restarts its effects
 * when a shot calls it.
 */
#include "gameplay/player/CharacterShootingLine.h"

#include "engine/render/Camera.h"
#include "frame/core/GameActions.h"
#include "frame/core/GameData.h"
#include "frame/core/Globals.h"
#include "gameplay/player/InputController.h"
#include "gameplay/shots/BallBehaviour.h"

namespace gridlash {
namespace {

constexpr float aimLineLength = 45;

/// The next ball pops up once the kicking leg is out of its way.
constexpr Tween<> nextBallPop{.time = 0.22f, .delay = 0.25f, .ease = Ease::OutBack};

}  // namespace

void GunFireParticles::Describe(Type<GunFireParticles>& type) {
    type.Field("fireParticles", &GunFireParticles::fireParticles);
    type.Operation("OnShoot", &GunFireParticles::OnShoot);
}

void GunFireParticles::OnShoot() {
    for (const Handle<ParticleSystem>& particles : fireParticles) particles->Play();
}

void CharacterShootingLine::Describe(Type<CharacterShootingLine>& type) {
    type.Needs<InputController>();
    type.Required("aimLine", &CharacterShootingLine::aimLine);
    type.Required("shootPoint", &CharacterShootingLine::shootPoint);
    type.Required("bulletPrefab", &CharacterShootingLine::bulletPrefab);
    type.Required("ballRenderer", &CharacterShootingLine::ballRenderer);
    type.Field("gunParticles", &CharacterShootingLine::gunParticles);
    type.State("ballsCount", &CharacterShootingLine::ballsCount);
    type.Operation("ShootBullet", &CharacterShootingLine::ShootBullet);
}

void CharacterShootingLine::OnCreate() {
    InputController& input = Require<InputController>();
    input.AimBegin.Add({this, &CharacterShootingLine::OnAimBegin});
    input.AimUpdate.Add({this, &CharacterShootingLine::OnAimUpdate});
    input.AimEnd.Add({this, &CharacterShootingLine::OnAimEnd});
    input.AimCancel.Add({this, &CharacterShootingLine::HideAimLine});

    // Both points start on the shoot point, so the line has no length until the first update.
    aimLine->points.assign(2, shootPoint->Position());
    HideAimLine();

    const LevelData* level = Globals::instance()->gameData.LevelData();
    // Without level data the count falls back to a fixed number.
    ballsCount = level ? level->AllBullets() : GameData::NORMAL_BULLETS;
}

void CharacterShootingLine::OnStart() {
    // Not before now: the camera is fitted to the level once the level exists. The line's picture is the same
    // whichever way it points.
    UpdateAimLine(shootPoint->Position() + Vec2(0, 1));
    Camera::PrepareToShow(aimLine->Owner());
}

void CharacterShootingLine::OnAimBegin(Vec2 point) {
    // The points are set before the line is enabled, so that the line of the last aim does not
    // show first.
    UpdateAimLine(point);
    aimLine->SetEnabled(true);
}

void CharacterShootingLine::OnAimUpdate(Vec2 point) {
    UpdateAimLine(point);
}

void CharacterShootingLine::OnAimEnd(Vec2 point) {
    ShootBullet(GetShootDirection(point));
    HideAimLine();
}

void CharacterShootingLine::HideAimLine() {
    aimLine->SetEnabled(false);
}

void CharacterShootingLine::UpdateAimLine(Vec2 point) {
    const Vec2 start = shootPoint->Position();
    // The start is read afresh each time, so the line follows a shoot point that has moved. The
    // direction has length 1, which makes the line exactly aimLineLength long.
    aimLine->points = {start, start + GetShootDirection(point) * aimLineLength};
}

Vec2 CharacterShootingLine::GetShootDirection(Vec2 point) const {
    // A ball without a direction would hang in the air for ever.
    const Vec2 direction = Normalized(point - shootPoint->Position());
    return direction == Vec2(0) ? Vec2(0, 1) : direction;
}

void CharacterShootingLine::ShootBullet(Vec2 direction) {
    Object& ball =
        bulletPrefab.Create({.position = shootPoint->Position(), .rotation = shootPoint->Rotation()});
    ball.Require<BallBehaviour>().ShootBullet(direction);
    // The ball has its direction and the count is already lowered when the event goes out, so
    // listeners find the shot complete.
    --ballsCount;
    GameActions::OnPlayerShoot.Rise(ball);
    // Unlike the line and the ball, the particles are not a required field, so they may be absent.
    if (gunParticles) gunParticles->OnShoot();

    // After the last ball the count is 0: the sprite is switched off and no new ball pops up.
    if (ballsCount <= 0) return ballRenderer->SetEnabled(false);
    // The tween waits 0.25 seconds before it starts, and without this the ball at the feet would
    // stay in view while the kicked one flies off.
    ScaleNextBall(0);
    // A pop takes 0.47 seconds with its delay. A shot within that time would otherwise leave two
    // tweens setting the same scale.
    ballRenderer->StopTweens();
    ballRenderer->StartTween(nextBallPop, {this, &CharacterShootingLine::ScaleNextBall});
}

void CharacterShootingLine::ScaleNextBall(float scale) {
    ballRenderer->Owner().SetLocalScale(Vec2(scale));
}

}  // namespace gridlash
