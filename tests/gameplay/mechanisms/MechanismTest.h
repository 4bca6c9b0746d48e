#pragma once

#include "engine/physics/Physics.h"
#include "frame/core/GameActions.h"
#include "gameplay/shots/BallBehaviour.h"
#include "support/GameTest.h"

namespace gridlash {

/// A wide, empty view in which to place mechanisms, shots and opponents.
class MechanismTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        Spawn(R"({"components": {"Camera": {"orthographicSize": 60}}})");
        GameActions::OnEnemyDeath.Register({this, [this](DeathCause cause) { deaths.push_back(cause); }});
    }

    /// Replaces the level by these objects and lets them start.
    void Level(std::string_view objects) {
        if (level) level->Destroy();
        Play("wait 0.02");
        level = &Spawn(fmt::format(R"({{"children": [{}]}})", objects));
        Play("wait 0.04");
    }

    Object& Named(std::string_view path) const { return *Handle(level->FindDescendant(path)); }

    Handle<BallBehaviour> Kick(Vec2 from, float degrees) const {
        auto& ball =
            Template("Prefabs/Shots/Ball").Create<BallBehaviour>({.parent = level, .position = from});
        ball.ShootBullet(DirectionOf(degrees));
        return &ball;
    }

    Handle<Object> DropGrenade(Vec2 from) const {
        return &Template("Prefabs/Shots/Grenade").Create({.parent = level, .position = from});
    }

    static float Heading(const Handle<BallBehaviour>& ball) {
        return AngleOf(ball->Require<Rigidbody>().Velocity());
    }

    /// Kicks a ball to the right at what stands at x = 0, and tells whether it got past.
    bool BallGetsThrough(float y) {
        const Handle<BallBehaviour> ball = Kick({-2, y}, 0);
        Wait(0.2);
        const bool through = ball && ball->Owner().Position().x > 1;
        if (ball) ball->DestroyBall();
        return through;
    }

    Handle<Object> level;
    std::vector<DeathCause> deaths;
};

}  // namespace gridlash
