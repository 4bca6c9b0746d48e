/*
 * Checks what sets a switch off, how often it counts, and what it then moves. Most switches are
 * wired to a door at the origin, ten units below them, and the door is read by sending a ball at
 * it. Since the wiring toggles the door, a press too many shows up as a door in the wrong state.
 * Other levels here are built by hand and judged by deaths, component states or the coin counter.
 */
#include "MechanismTest.h"
#include "engine/ui/Label.h"
#include "screens/currency/CoinTrail.h"
#include "screens/currency/CoinsCounter.h"

namespace gridlash {
namespace {

class Switches : public MechanismTest {
protected:
    /// A switch at (0, 10) and a shut door at the origin; `$` in the settings stands for "toggle the door".
    void WireToDoor(std::string_view kind, std::string settings) {
        // The text put in holds no mark of its own, so every round leaves one mark fewer and the
        // loop ends. Settings without a mark pass through unchanged.
        for (std::size_t mark; (mark = settings.find('$')) != settings.npos;) {
            settings.replace(mark, 1, R"(["Door:AppearingPhysicalObject.ToggleAppear"])");
        }
        // The settings go in as an argument, so braces inside them are kept as they are; those of
        // the pattern itself have to be doubled.
        Level(fmt::format(
            R"({{"use": "Prefabs/Props/{}", "at": [0, 10], {}}}, {{"use": "Prefabs/Props/Door"}})", kind,
            settings));
    }

    /// Two balls reach the switch in the same step.
    void HitTwice() {
        // Both balls start two units from the switch on opposite sides, which is what makes them
        // arrive together.
        Kick({-2, 10.4f}, 0);
        Kick({2, 10.4f}, 180);
        Wait(0.2);
    }

    // Asking costs a ball and may take simulated time, so the waits between questions in the timed
    // tests are shorter than the phases they step through.
    bool DoorIsOpen() { return BallGetsThrough(0); }
};

// Two balls in one step must count as one swing, for a second toggle would put the door back at
// once. The lever sounds on both ways, yet swinging it on and off again raises the notice a single
// time.
TEST_F(Switches, LeverTogglesOncePerSwingAndIsCountedOnce) {
    int notices = 0;
    GameActions::OnLeverSwitched.Add({this, [&notices] { ++notices; }});
    WireToDoor("Lever", R"("set": {"Lever.OnPressed": $, "Lever.OnUnpressed": $})");
    EXPECT_FALSE(DoorIsOpen());
    for (const bool on : {true, false}) {
        HitTwice();
        EXPECT_EQ(DoorIsOpen(), on);
        EXPECT_FLOAT_EQ(Named("Handle").Rotation(), on ? -40 : 40);
    }
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(JournalCount("sound snd_lever_on"), 1);
    EXPECT_EQ(JournalCount("sound snd_lever_off"), 1);
}

// A later ball must not toggle the door shut again. The notice counter runs on through all three
// rounds and ends at one, so just one of these kinds tells the game that a button was pressed.
TEST_F(Switches, OneTimeSwitchesFireOnce) {
    int notices = 0;
    GameActions::OnButtonPropPressed.Add({this, [&notices] { ++notices; }});
    for (const std::string_view kind : {"PushButton", "VanishingButton", "TriggerZone"}) {
        WireToDoor(kind,
                   kind == "TriggerZone" ? R"("OnPressed": $, "oneTimeUse": true)" : R"("OnPressed": $)");
        HitTwice();
        EXPECT_TRUE(DoorIsOpen()) << kind;
        Kick({-2, 10.4f}, 0);
        Wait(0.2);
        EXPECT_TRUE(DoorIsOpen()) << kind;
    }
    EXPECT_EQ(notices, 1);
}

// The same drop from above is tried on both kinds: the button takes the grenade as a press, the
// zone lets it pass without a tick of its wiring.
TEST_F(Switches, GrenadePressesButtonsButNotTheZone) {
    for (const std::string_view kind : {"PushButton", "TriggerZone"}) {
        WireToDoor(kind, R"("OnPressed": $)");
        DropGrenade({0, 11.5f});
        Wait(0.6);
        EXPECT_EQ(DoorIsOpen(), kind == "PushButton");
    }
}

// The button stays down for one second and then needs another to come back. Its release shuts the
// door, the second pair of balls comes during the return and is ignored, and the third comes after
// it and opens the door again.
TEST_F(Switches, TimedButtonHoldsTheDoorAndCanBePressedAgainOnceBack) {
    WireToDoor("TimedButton",
               R"("OnPressed": $, "OnUnpressed": $, "timeToUnpress": 1, "unpressAnimationTime": 1)");
    HitTwice();
    EXPECT_TRUE(DoorIsOpen());
    Wait(0.8);
    HitTwice();
    EXPECT_FALSE(DoorIsOpen()) << "the needle was still returning";
    Wait(0.7);
    HitTwice();
    EXPECT_TRUE(DoorIsOpen());
}

// Ticks come at 1 and 3 seconds: the looks see the door shut, open twice between the ticks, and
// shut after the second one.
TEST_F(Switches, TimerTicksUntilStopped) {
    WireToDoor("Timer", R"("OnTick": $, "startDelay": 1, "intervalTime": 2)");
    Wait(0.4);
    for (const bool open : {false, true, true, false}) {
        EXPECT_EQ(DoorIsOpen(), open);
        Wait(0.8);
    }
    Named("Timer").Send("StopTriggering");
    // Long enough to take in the tick due at 5 seconds, which would open the door if the timer
    // still ran.
    Wait(1);
    EXPECT_FALSE(DoorIsOpen());
}

// Platform, opponent, coin, laser beam and magnet all touch or surround the switches here. Nothing
// is wired to them, so their own pressed flags are read instead of a door.
TEST_F(Switches, SceneryAndBystandersSetNothingOff) {
    Level(R"({"use": "Prefabs/Props/Platform", "size": [20, 1], "at": [0, -0.4]},
             {"use": "Prefabs/Props/Lever", "at": [-1.5, 0]},
             {"use": "Prefabs/Enemies/FieldPlayer", "at": [0, 0.1]},
             {"use": "Prefabs/Props/PushButton", "at": [1.5, 0]},
             {"use": "Prefabs/Props/Coin", "at": [1.5, 0.5]},
             {"use": "Prefabs/Props/Laser", "at": [1.5, 5]},
             {"use": "Prefabs/Props/Magnet", "at": [-2, 2]})");
    Wait(2);
    Play("expect Lever.isPressed false\nexpect ButtonBehaviour.pressed false\nuntil Coin 0.1");
}

// The first ball is turned back and uses the blockade up, so the second passes. After the second
// given for reappearing, the answer depends on the setting alone.
TEST_F(Switches, BlockadeTurnsOneBallBackAndMayRiseAgain) {
    for (const bool rises : {false, true}) {
        Level(fmt::format(
            R"({{"use": "Prefabs/Props/Blockade", "canAppearAgain": {}, "timeToAppearAgain": 1}})", rises));
        EXPECT_FALSE(BallGetsThrough(1));
        EXPECT_TRUE(BallGetsThrough(1));
        Wait(1);
        EXPECT_EQ(BallGetsThrough(1), !rises);
    }
}

TEST_F(Switches, SpawnedBlockFallsOnAnOpponent) {
    Level(
        R"({"use": "Prefabs/Props/PushButton", "at": [0, 10], "OnPressed": ["SpawningBlock:SpawningBlockBehaviour.spawnBlock"]},
             {"use": "Prefabs/Props/SpawningBlock", "at": [0, 5]},
             {"use": "Prefabs/Props/Platform", "at": [0, -0.25]},
             {"use": "Prefabs/Enemies/FieldPlayer"})");
    // Before the press nothing hangs at the spawner's height, so the block that kills the opponent
    // must come from the button.
    EXPECT_TRUE(BallGetsThrough(5));
    HitTwice();
    Wait(1);
    EXPECT_THAT(deaths, testing::ElementsAre(DeathCause::OtherObject));
}

// For three seconds the block carries the opponent like solid ground. Nothing falls on him
// afterwards; the drop to the platform is what counts as a death by another object.
TEST_F(Switches, GhostBlockDropsWhoeverStandsOnIt) {
    Level(R"({"use": "Prefabs/Props/GhostBlock", "at": [0, 4.4]},
             {"use": "Prefabs/Enemies/FieldPlayer", "at": [0, 5]},
             {"use": "Prefabs/Props/Platform"})");
    Wait(3);
    EXPECT_THAT(deaths, testing::IsEmpty());
    Named("GhostBlock").Send("DespawnObject");
    Wait(1.5);
    EXPECT_THAT(deaths, testing::ElementsAre(DeathCause::OtherObject));
}

// Both balls cross both coins, so counting touches instead of coins would show more than 2. The
// first round has no counter in the scene, and the coins must vanish all the same.
TEST_F(Switches, EachCoinCountsOnceAndFliesToTheCounter) {
    constexpr auto coins =
        R"({"use": "Prefabs/Props/Coin", "at": [0, 10.2]}, {"use": "Prefabs/Props/Coin", "at": [0, 10.6]})";
    Level(coins);
    HitTwice();
    EXPECT_EQ(level->FindChild("Coin"), nullptr) << "they need no counter";

    // The counter has to be in the scene before the second set of coins is hit, for these are the
    // ones it shows.
    Spawn(R"({"components": {"Canvas": {}}, "children": [{"use": "Prefabs/UI/CoinsCounter"}]})");
    Level(coins);
    HitTwice();
    const Object& counter = Scene::Find<CoinsCounter>()->Owner();
    EXPECT_EQ(counter.GetInChildren<Label>()->text, "2");

    const Handle<CoinTrail> trail = Scene::Find<CoinTrail>();
    Vec2 end{0};
    // The trail removes itself on arrival, so its place is noted before each frame while the
    // handle still answers. The limit of 600 frames, ten seconds, keeps a trail that never arrives
    // from hanging the test.
    for (int frame = 0; trail && frame < 600; ++frame) {
        end = trail->Owner().Position();
        Wait(1.0 / 60);
    }
    EXPECT_FALSE(trail);
    // The trail lives in the world and the counter on the screen, so the last place is turned into
    // screen units before the two are compared.
    EXPECT_LT(glm::distance(Camera::Main()->WorldToScreen(end), counter.Position()), 1);
}

}  // namespace
}  // namespace gridlash
