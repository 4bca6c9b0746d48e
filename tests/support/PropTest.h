#pragma once

#include "engine/physics/Rigidbody.h"
#include "frame/core/GameActions.h"
#include "gameplay/shots/BallBehaviour.h"
#include "gameplay/shots/GrenadeBehaviour.h"
#include "support/GameTest.h"

namespace gridlash {

/// A camera, a floor at height 0, and the means to set props and shots on it.
class PropTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        Spawn(R"({"components": {"Camera": {"orthographicSize": 13}}})");
        Place("Floor", {0, 0});
        GameActions::OnEnemyDeath.Register({this, [this](DeathCause cause) { deaths.push_back(cause); }});
    }

    /// `settings` are further members of the prop's line in a level.
    Handle<Object> Place(std::string_view prop, Vec2 at, std::string_view settings = "") {
        return &Spawn(fmt::format(R"({{"use": "Prefabs/Props/{}", "at": [{}, {}]{}{}}})", prop, at.x, at.y,
                                  settings.empty() ? "" : ", ", settings));
    }

    void PlaceEnemy(Vec2 at) { Template("Prefabs/Enemies/FieldPlayer").Create({.position = at}); }

    Handle<BallBehaviour> Kick(Vec2 from, Vec2 towards) {
        auto& ball = Template("Prefabs/Shots/Ball").Create<BallBehaviour>({.position = from});
        ball.ShootBullet(Normalized(towards - from));
        return &ball;
    }

    Handle<GrenadeBehaviour> DropGrenade(Vec2 from) {
        return &Template("Prefabs/Shots/Grenade").Create<GrenadeBehaviour>({.position = from});
    }

    /// Adds one to `count` each time the channel is raised.
    template <class... Args>
    void Count(Signal<Args...>& channel, int& count) {
        channel.Add({this, [&count](Args...) { ++count; }});
    }

    int Heard(std::string_view clip) const {
        return static_cast<int>(std::ranges::count(journal, fmt::format("sound {}", clip)));
    }

    static Vec2 VelocityOf(const Object& object) { return object.Require<Rigidbody>().Velocity(); }

    std::vector<DeathCause> deaths;
};

}  // namespace gridlash
