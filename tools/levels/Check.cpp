/*
 * Checks that a level's solution wins with three stars on three screen shapes and, on the first of
 * them, that it also bears small errors of aim and timing. CheckLevel runs each shape within
 * Forks::Once, where CheckOnScreen builds a Match of its own. The functions that look for faults
 * return an empty string when they find none and otherwise a fragment of a sentence, before which
 * CheckMargins and CheckLevel put the variant or the shape. Later checks run only while nothing
 * has been found.
 */
#include "levels/Check.h"

#include "engine/core/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "gameplay/enemies/NPCEntity.h"
#include "gameplay/goals/BallTarget.h"
#include "gameplay/player/CharacterController.h"
#include "levels/Forks.h"

namespace gridlash {
namespace {

constexpr int framesLate = 3;
constexpr double idleSeconds = 20;
constexpr int mostGoldShots = 6;

struct ScreenShape {
    const char* name;
    Vec2 size;
};

// The first entry is the one that gets the thorough check, as CheckLevel picks it by its address,
// so the order matters.
constexpr ScreenShape screenShapes[] = {{"9:16", {540, 960}}, {"3:4", {720, 960}}, {"9:21", {540, 1260}}};

std::string FaultOfPlay(Match& match, const Solution& solution) {
    match.Play(solution);
    match.Settle();
    if (match.IsWonWithThreeStars()) return {};
    if (match.IsWon()) return "wins with fewer than three stars";
    // A level that is neither won nor lost after settling is a fault too, and is told as "ends".
    return fmt::format("{} with {} left [{}]", match.IsLost() ? "loses" : "ends", match.TargetsLeft(),
                       match.Events());
}

std::string FaultOfWholePlay(Match& match, const Solution& solution) {
    if (std::string fault = FaultOfPlay(match, solution); !fault.empty()) return fault;
    match.WaitForWinPanel();
    if (match.StarsAwarded() != maxLevelStars) return "no win panel with three stars follows";
    return match.LoggedError();
}

std::string FaultOfWaiting(Match& match) {
    match.Wait(idleSeconds);
    if (!match.IsDecided() && match.Events().empty()) return match.LoggedError();
    return fmt::format("does not stay as it is when left alone [{}]", match.Events());
}

/// Figures, goals and loose things must be wholly in the clear; of a switch, its middle.
std::string FaultOfLayout(const Match& match, const Solution& solution) {
    const Rect clear = match.ClearArea();
    const auto outside = [&](std::string_view what) {
        return fmt::format("{} is outside x {:.2f} to {:.2f}, y {:.2f} to {:.2f}", what, clear.min.x,
                           clear.max.x, clear.min.y, clear.max.y);
    };
    for (const Collider* collider : Scene::FindAll<Collider>()) {
        const Object& object = collider->Owner();
        const Rigidbody* body = collider->Body();
        const bool whole = object.GetInParents<NPCEntity>() || object.GetInParents<BallTarget>() ||
                           object.GetInParents<CharacterController>();
        const bool loose = body && body->IsSimulated() && body->GetBodyType() == BodyType::Dynamic;
        // A trigger without a body counts as a switch. A collider that fits none of the three
        // kinds, such as a fixed wall, may reach beyond the clear area.
        const bool isSwitch = collider->IsTrigger() && !body;
        if (!whole && !loose && !isSwitch) continue;
        // Where `whole` is false the extent is just the object's position, a rectangle of no size,
        // so both tests below ask about the same point.
        const Rect extent = whole ? collider->Bounds() : Rect{object.Position(), object.Position()};
        if (!clear.Contains(extent.min) || !clear.Contains(extent.max)) return outside(object.Path());
    }
    for (const Shot& shot : solution) {
        if (!clear.Contains(shot.target)) return outside("the finger");
    }
    return {};
}

std::string FaultOfSetUp(const Match& match) {
    const int gold = match.Level().goldBulletCount;
    if (gold < 1 || gold > mostGoldShots) return fmt::format("has {} gold shots", gold);
    return match.TargetsLeft() == 0 ? "has nothing to win by" : "";
}

std::string CheckOnScreen(Driver& driver, const LevelId& id, const Solution& solution, bool thoroughly) {
    Match match(driver, id);
    if (!thoroughly) return FaultOfWholePlay(match, solution);

    std::string fault = FaultOfSetUp(match);
    if (fault.empty()) fault = FaultOfLayout(match, solution);
    if (fault.empty()) fault = Forks::Once([&] { return FaultOfWaiting(match); });
    if (fault.empty()) fault = CheckMargins(match, id, solution);
    // Comes last and on the match itself, as nothing after it needs the level unplayed.
    return fault.empty() ? FaultOfWholePlay(match, solution) : fault;
}

}  // namespace

float AimTolerance(const LevelId& id, const LevelData& level) {
    const bool forBeginners = id.mode == GameMode::Standard && level.worldId == 1;
    return forBeginners ? 1.5f : 0.5f;
}

std::string CheckMargins(Match& match, const LevelId& id, const Solution& solution) {
    const float tolerance = AimTolerance(id, match.Level());
    // The unchanged script goes first, so that a solution which fails by itself is not blamed on a
    // variation. Three shots make 1 + 3 * 3 = 10 variants.
    std::vector<std::pair<std::string, Solution>> variants = {{"the script", solution}};
    for (std::size_t index = 0; index < solution.size(); ++index) {
        // A later emplace_back may move the vector's elements, so each reference it returns is
        // used up before the next call.
        for (const float turn : {tolerance, -tolerance}) {
            Solution& turned =
                variants.emplace_back(fmt::format("shot {} turned by {}", index + 1, turn), solution).second;
            turned[index].target = match.Turned(turned[index].target, turn);
        }
        Solution& late = variants.emplace_back(fmt::format("shot {} late", index + 1), solution).second;
        late[index].framesBefore += framesLate;
        // Takes the delay back from the next shot, so that only one is late: waits of 30 and 40
        // frames become 33 and 37, and still add up to 70.
        if (index + 1 < late.size()) late[index + 1].framesBefore -= framesLate;
    }
    for (const auto& variant : variants) {
        const std::string fault = Forks::Once([&] { return FaultOfPlay(match, variant.second); });
        if (!fault.empty()) return fmt::format("{} {}", variant.first, fault);
    }
    return {};
}

std::string CheckLevel(Driver& driver, const LevelId& id, const Solution& solution) {
    for (const ScreenShape& shape : screenShapes) {
        const std::string fault = Forks::Once([&] {
            Screen::Resize(shape.size);
            return CheckOnScreen(driver, id, solution, &shape == screenShapes);
        });
        if (!fault.empty()) return fmt::format("at {}: {}", shape.name, fault);
    }
    return {};
}

}  // namespace gridlash
