/*
 * Plays one level through the Driver and keeps a tally of what happens in it. The constructor
 * hooks up the listeners, opens the level and reads from the shooting component where aiming
 * starts; Aim then turns a direction into a finger position, and Play waits and shoots. The
 * listeners feed `events`, `lost` and `quietFrames` while frames run, and Settle goes by the last
 * of these. Play returns right after the shot, so Settle comes before any look at the outcome.
 */
#include "levels/Match.h"

#include <algorithm>

#include "engine/physics/Rigidbody.h"
#include "engine/scene/Scene.h"
#include "frame/core/GameActions.h"
#include "frame/core/Globals.h"
#include "frame/flow/GameController.h"
#include "gameplay/enemies/EnemyController.h"
#include "gameplay/enemies/NPCEntity.h"
#include "gameplay/player/CharacterShootingArc.h"
#include "gameplay/player/CharacterShootingLine.h"
#include "platform/Journal.h"

namespace gridlash {
namespace {

constexpr float widestAspect = 3.0f / 4;
/// Shares of the screen's height there.
constexpr float buttonsHeight = 250.0f / 1920;
constexpr float bannerHeight = 150.0f / 1920;

constexpr double quietSeconds = 1.5;
/// What moves for longer than this without doing anything is taken to move for ever.
constexpr int mostQuietSpells = 3;
constexpr double longestShotSeconds = 15;

/// Mechanisms that raise no channel are known by their sound.
constexpr std::pair<std::string_view, const char*> tellingSounds[] = {
    {"sound snd_rope_cut", "rope"},
    {"sound snd_lever_on", "lever"},
    {"sound snd_lever_off", "lever"},
    {"sound snd_hit_metal_box", "metal hit"},
    {"sound snd_ball_eater", "saved by keeper"},
};

/// A boulder on its way, a swinging weight: something that may yet knock somebody out.
bool IsAnythingLooseMoving() {
    constexpr float slowest = 1;
    return std::ranges::any_of(Scene::FindAll<Rigidbody>(), [](const Rigidbody* body) {
        // Distance is measured from the world's origin, so what has fallen or rolled two half
        // widths away or more no longer counts.
        return body->GetBodyType() == BodyType::Dynamic && body->IsSimulated() &&
               Layers::NameOf(body->Owner().Layer()) == "Default" &&
               glm::length(body->Velocity()) > slowest &&
               glm::length(body->Owner().Position()) < 2 * Camera::Main()->HalfSize().x;
    });
}

template <class Value>
Value FieldOf(Component& component, std::string_view name) {
    return *component.FindField(name).As<Value>();
}

float Rounded(float value) {
    return std::round(value * 1000) / 1000;
}

}  // namespace

Match::Match(Driver& driver, const LevelId& id) : driver(driver) {
    // Listening starts before the level opens, so that an error logged while loading is kept too.
    Listen();
    driver.OpenLevel(id.mode, id.number);
    level = Globals::instance()->gameData.levelData;
    controller = Scene::Find<GameController>();

    if (auto* arc = Scene::Find<CharacterShootingArc>()) {
        const Vec2 hand = FieldOf<Handle<Object>>(*arc, "shootingPoint")->Position();
        aimOrigin = hand - Vec2(0, FieldOf<float>(*arc, "throwPointOffset"));
        fullThrow = FieldOf<float>(*arc, "maxAimVectorLength");
    } else if (auto* line = Scene::Find<CharacterShootingLine>()) {
        aimOrigin = FieldOf<Handle<Object>>(*line, "shootPoint")->Position();
    }
}

Match::~Match() {
    // The sink captures `this` and must not outlive it.
    Log::SetSink({});
}

void Match::Listen() {
    Log::SetSink([this](Log::Level severity, const std::string& line) {
        if (severity == Log::Level::Error && loggedError.empty()) loggedError = line;
    });
    const auto noting = [this](const char* event) {
        // Only the pointer is captured, so `event` has to be a literal or live as long as the
        // match.
        return Callback<>(this, [this, event] { Note(event); });
    };
    GameActions::OnBoxDestroyed.Add(noting("box"));
    GameActions::OnExplosionBoxDestroyed.Add(noting("TNT"));
    GameActions::OnDroneDestroyed.Add(noting("drone"));
    GameActions::OnButtonPropPressed.Add(noting("button"));
    GameActions::OnArmoredGuyUndressed.Add(noting("costume"));
    GameActions::OnBallHitTarget.Add({this, [this](BallTarget&) { Note("goal"); }});
    GameActions::OnLevelUnfinished.Add({this, [this] { lost = true; }});
    GameActions::OnHostageDie.Register({this, [this] { Note("REFEREE"); }});
    GameActions::OnLevelFinished.Add(
        {this, [this](const SinglePlayerGameData&, int, int stars) { starsAwarded = stars; }});
    GameActions::OnSpecificEnemyDie.Add(
        {this, [this](EnemyController& enemy) {
             // The starting place tells enemies of one name apart, and reads the same wherever
             // they are knocked out.
             const Vec2 home = FieldOf<Vec2>(enemy.Require<NPCEntity>(), "startPosition");
             Note(fmt::format("{}({:.1f} {:.1f})", enemy.Owner().Name(), home.x, home.y));
         }});
    Journal::Recorded.Add({this, [this](const std::string& entry) {
                               for (const auto& [sound, event] : tellingSounds) {
                                   if (entry == sound) Note(event);
                               }
                           }});
}

void Match::Note(const std::string& event) {
    ++events[event];
    quietFrames = 0;
}

std::string Match::Events() const {
    std::string text;
    // The map sorts by name, so two plays with the same events in another order give the same
    // text, for instance "TNT, box x2". Solver compares these texts.
    for (const auto& [event, count] : events) {
        text += (text.empty() ? "" : ", ") + (count == 1 ? event : fmt::format("{} x{}", event, count));
    }
    return text;
}

Rect Match::ClearArea() const {
    const float halfWidth = Camera::Main()->HalfSize().x;
    // For a given width the widest screen shows the least height, so that one is measured. With a
    // half width of 3 the height is 8, and the area runs from 8 * (0.078 - 0.5), about -3.4, up to
    // 8 * (0.5 - 0.13), about 3.
    const float height = 2 * halfWidth / widestAspect;
    return {{-halfWidth, height * (bannerHeight - 0.5f)}, {halfWidth, height * (0.5f - buttonsHeight)}};
}

Vec2 Match::Aim(float degrees, float strength) const {
    constexpr float kickReach = 4;
    constexpr float leastReach = 0.3f;
    float reach = HasGrenades() ? fullThrow * strength : kickReach;
    // The finger is drawn in by 5 % at a time until it is clear, which keeps the direction but
    // weakens a throw. At about 0.3 this stops, even if the finger is still covered.
    while (reach > leastReach && !ClearArea().Contains(aimOrigin + DirectionOf(degrees) * (reach + 0.05f))) {
        reach *= 0.95f;
    }
    const Vec2 target = aimOrigin + DirectionOf(degrees) * reach;
    return {Rounded(target.x), Rounded(target.y)};
}

Vec2 Match::Turned(Vec2 target, float degrees) const {
    // The distance from aimOrigin is kept, and with it the strength of a throw. The result is not
    // held to ClearArea.
    return aimOrigin + Rotated(target - aimOrigin, degrees);
}

void Match::Play(const Shot& shot) {
    for (int frame = 0; frame < shot.framesBefore && !IsDecided(); ++frame) driver.RunFrames(1);
    if (!IsDecided()) driver.Shoot(shot.target);
}

void Match::Play(const Solution& solution) {
    for (const Shot& shot : solution) Play(shot);
}

int Match::Settle() {
    const int quietEnough = Driver::FramesIn(quietSeconds);
    int frames = 0;
    for (quietFrames = 0; frames < Driver::FramesIn(longestShotSeconds) && !IsDecided(); ++frames) {
        if (GameController::GetGameModeBulletsExisting() > 0) quietFrames = 0;
        const bool timeToLook = ++quietFrames % quietEnough == 0;
        // If quietEnough is 90, the first look comes after 90 quiet frames and ends the wait
        // unless something loose moves; the next comes at 180, and at 270 the wait ends
        // regardless. A bullet still existing or a call of Note starts the count again.
        if (timeToLook && (quietFrames >= mostQuietSpells * quietEnough || !IsAnythingLooseMoving())) break;
        driver.RunFrames(1);
    }
    return frames;
}

void Match::WaitForWinPanel() {
    driver.WaitFor([this] { return starsAwarded > 0; }, longestShotSeconds);
}

bool Match::IsDecided() const {
    return !controller->ActionsAllowed();
}
bool Match::IsWonWithThreeStars() const {
    // This goes by the shots left, so it does not depend on starsAwarded having arrived.
    return IsWon() && controller->BulletsLeft() >= maxLevelStars;
}

int Match::TargetsLeft() const {
    return level->winCondition == WinCondition::Goal ? controller->GatesLeft() : controller->EnemiesLeft();
}

}  // namespace gridlash
