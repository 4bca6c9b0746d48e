#pragma once

#include <deque>

#include "frame/core/GameActions.h"
#include "gameplay/enemies/NPCEntity.h"
#include "gameplay/shots/BallBehaviour.h"
#include "support/GameTest.h"

namespace gridlash {

/// A floor at height 0 under a camera that sees about 9 units to either side, and a record of who dies.
class KnockOutTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        Spawn(R"({"components": {"Camera": {"orthographicSize": 16}}})");
        floor = &Spawn(R"({"at": [0, -0.5], "components": {"BoxCollider": {"size": [24, 1]}}})");
        GameActions::OnEnemyDeath.Register({this, [this](DeathCause cause) { deaths.push_back(cause); }});
    }

    /// `settings` are further keys of the template line.
    Object& Place(std::string_view kind, Vec2 at, std::string_view settings = "") {
        return Spawn(fmt::format(R"({{"use": "Prefabs/Enemies/{}", "at": [{}, {}], "set": {{{}}}}})", kind,
                                 at.x, at.y, settings));
    }

    Rigidbody& Kick(Vec2 from, Vec2 direction = {1, 0}) {
        auto& ball = Template("Prefabs/Shots/Ball").Create<BallBehaviour>({.position = from});
        ball.ShootBullet(direction);
        return ball.Require<Rigidbody>();
    }

    /// Runs frames until there is a ragdoll.
    Ragdoll2D& NextRagdoll() {
        driver->WaitFor([] { return Scene::Find<Ragdoll2D>() != nullptr; }, 5);
        return *Handle(Scene::Find<Ragdoll2D>());
    }

    /// The number of times the channel is raised from now on.
    const int& Count(Signal<>& channel) {
        int& count = counts.emplace_back(0);
        channel.Add({this, [&count] { ++count; }});
        return count;
    }

    Handle<Object> floor;
    std::vector<DeathCause> deaths;

private:
    std::deque<int> counts;
};

}  // namespace gridlash
