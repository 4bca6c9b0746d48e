/*
 * Raises OnBallReturnThroughPlayer when something on the bullet layer enters this trigger outside
 * the departure time of a shot. OnPlayerShoot sets ignoreBallCollision, waits and clears it, and
 * OnTriggerEnter reads it. The flag starts out true, so nothing is reported until the first shot's
 * wait is over.
 */
#include "collections/achievements/SelfshotAchievementController.h"

#include "engine/physics/Collider.h"
#include "frame/core/GameActions.h"
#include "frame/core/GameData.h"

namespace gridlash {

namespace {

/// A ball starts beside the player, and needs this long to get clear of him.
constexpr float departureSeconds = 0.4f;

}  // namespace

void SelfshotAchievementController::Describe(Type<SelfshotAchievementController>& type) {
    type.State("ignoreBallCollision", &SelfshotAchievementController::ignoreBallCollision);
}

void SelfshotAchievementController::OnEnable() {
    GameActions::OnPlayerShoot.Register({this, &SelfshotAchievementController::OnPlayerShoot});
}

void SelfshotAchievementController::OnDisable() {
    GameActions::OnPlayerShoot.Unregister({this, &SelfshotAchievementController::OnPlayerShoot});
}

Routine SelfshotAchievementController::OnPlayerShoot(Object&) {
    ignoreBallCollision = true;
    co_await Seconds(departureSeconds);
    ignoreBallCollision = false;
}

void SelfshotAchievementController::OnTriggerEnter(Collider& other) {
    // The flag is not set again here, so one shot can report several returns.
    if (!ignoreBallCollision && other.Owner().Layer() == GameData::BULLET_LAYER()) {
        GameActions::OnBallReturnThroughPlayer();
    }
}

}  // namespace gridlash
