/*
 * Builds a rope at creation: Course finds the world points, LaySegments fills each stretch with
 * hinged segments, and TieEnds fastens the outer ones to the holder and the load. The rope then
 * ends through a cut or through the loss of a body it is tied to. Both lead to FadeOut, whose
 * tween finishes in DestroyRope. The list ropeSegments is kept in order from first to last, and
 * the building steps rely on that. A RopeFibre passes ball hits on to the rope above it.
 */
#include "gameplay/props/Rope.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Polygon.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "frame/audio/AudioController.h"
#include "frame/core/GameData.h"
#include "frame/utilities/ListExtension.h"

namespace gridlash {
namespace {

constexpr float quarterTurn = 90;
// Shorter stretches are skipped, and the segment pitch never falls below this, which keeps the
// division by the pitch sound.
constexpr float shortestStretch = 0.05f;
constexpr float fadeSeconds = 0.15f;

/// How long the two ends of a cut rope stay in sight.
constexpr float danglingSeconds = 0.3f;

/// Segments much lighter than their load would stretch and jitter.
constexpr float leastShareOfLoad = 0.25f;

Rect SolidBounds(const Rigidbody& body) {
    // Starting with the body's own position means that a body without solid colliders still yields
    // a valid rectangle, a single point.
    std::vector<Vec2> corners{body.Owner().Position()};
    for (const Collider* collider : body.Owner().GetAllInChildren<Collider>()) {
        // Trigger areas may reach beyond the visible shape and would pull the rope's end away from
        // it.
        if (collider->IsTrigger()) continue;
        corners.push_back(collider->Bounds().min);
        corners.push_back(collider->Bounds().max);
    }
    return BoundsOf(corners);
}

void ShowPin(const Object& segment, std::string_view name, Vec2 at) {
    Object* pin = segment.FindChild(name);
    // The pin is an optional child of the segment template.
    if (!pin) return;
    pin->SetPosition(at);
    pin->SetActive(true);
}

}  // namespace

void Rope::Describe(Type<Rope>& type) {
    type.Field("SegmentsPrefabs", &Rope::SegmentsPrefabs);
    type.Field("SegmentsMode", &Rope::SegmentsMode);
    type.Field("OverflowMode", &Rope::OverflowMode);
    type.Field("overlapFactor", &Rope::overlapFactor);
    type.Field("nodes", &Rope::nodes);
    type.Field("WithPhysics", &Rope::WithPhysics);
    type.Field("useBendLimit", &Rope::useBendLimit);
    type.Field("bendLimit", &Rope::bendLimit);
    type.Field("BreakableJoints", &Rope::BreakableJoints);
    type.Field("BreakForce", &Rope::BreakForce);
    type.Field("cutEffect", &Rope::cutEffect);
    type.Field("HangFirstSegment", &Rope::HangFirstSegment);
    type.Field("HangLastSegment", &Rope::HangLastSegment);
    type.Field("holder", &Rope::holder);
    type.Field("load", &Rope::load);
    type.Field("FirstSegmentConnectionAnchor", &Rope::FirstSegmentConnectionAnchor);
    type.Field("LastSegmentConnectionAnchor", &Rope::LastSegmentConnectionAnchor);
    type.State("ropeSegments", &Rope::ropeSegments);
    type.State("fadingOutRope", &Rope::fadingOutRope);
    type.Operation("OnFadeOutRopeTween", &Rope::OnFadeOutRopeTween);
    type.Operation("DestroyRope", &Rope::DestroyRope);
}

void Rope::OnCreate() {
    // Later code takes the first template and both the front and back of the course without
    // checking.
    if (SegmentsPrefabs.empty() || nodes.size() < 2) {
        throw ContentError("{}: a Rope needs a segment template and two nodes", Owner().Path());
    }
    const std::vector<Vec2> course = Course();
    // Three nodes make two stretches, laid one after the other into the same list.
    for (std::size_t index = 1; index < course.size(); ++index) LaySegments(course[index - 1], course[index]);
    // Happens when every stretch was too short; front() and back() below need at least one
    // segment.
    if (ropeSegments.empty()) return;

    if (WithPhysics) TieEnds(course.front(), course.back());
    // Must follow TieEnds, which creates the hinges that this looks for.
    FindAnchors();
    if (HangFirstSegment) ShowPin(*ropeSegments.front(), "FirstPin", course.front());
    if (HangLastSegment) ShowPin(*ropeSegments.back(), "LastPin", course.back());
}

std::vector<Vec2> Rope::Course() const {
    std::vector<Vec2> course;
    for (const Vec2 node : nodes) course.push_back(Owner().ToWorld(node));
    if (holder) {
        const Rect bounds = SolidBounds(*holder);
        // A holder overrides the first node: the rope starts at the middle of its underside.
        course.front() = {bounds.Center().x, bounds.min.y};
    }
    if (load) {
        const Rect bounds = SolidBounds(*load);
        // The load likewise overrides the last node, and the rope ends at the middle of its top.
        course.back() = {bounds.Center().x, bounds.max.y};
    }
    // Added after the conversion to world space, so these offsets do not turn with the rope
    // object.
    course.front() += FirstSegmentConnectionAnchor;
    course.back() += LastSegmentConnectionAnchor;
    return course;
}

void Rope::LaySegments(Vec2 from, Vec2 to) {
    const float length = glm::distance(from, to);
    if (length < shortestStretch) return;

    const float picture = SegmentsPrefabs.front().Peek<Sprite>("SpriteRenderer.sprite").WorldSize().y;
    // Length of rope that one segment should cover, taken from the first template even when others
    // are used. A picture of 0.5 with a factor of -0.2 gives 0.4, so neighbours overlap; a
    // positive factor leaves gaps.
    const float pitch = std::max(picture * (1 + overlapFactor), shortestStretch);
    const int count = SegmentCount(length / pitch);
    // The count is whole, so the stretch is shared out evenly: 2.1 at a pitch of 0.4 is 5.25,
    // which rounds to 5 segments of 0.42 each.
    const Vec2 step = (to - from) / static_cast<float>(count);
    for (int index = 0; index < count; ++index) {
        // Half a step in is the segment's centre. The quarter turn lays the picture's height along
        // the rope.
        Object& segment = NextSegmentPrefab().Create({.parent = &Owner(),
                                                      .position = from + step * (index + 0.5f),
                                                      .rotation = AngleOf(step) + quarterTurn});
        SpriteRenderer& view = segment.Require<SpriteRenderer>();
        // Only the height is scaled, in the example by 0.42 / 0.4 = 1.05, so the rope keeps its
        // width.
        view.SetSize(view.Size() * Vec2(1, glm::length(step) / pitch));
        segment.Require<Rigidbody>().SetSimulated(WithPhysics);
        if (!ropeSegments.empty() && WithPhysics) {
            // The hinge sits where this segment begins and joins it to the one before. At a new
            // stretch that is the last segment of the previous stretch, so the rope holds together
            // at nodes.
            HingeJoint& hinge = AddHinge(segment, from + step * static_cast<float>(index),
                                         ropeSegments.back()->Get<Rigidbody>());
            if (useBendLimit) hinge.SetLimits(-bendLimit, bendLimit);
        }
        // Added last, because until now back() had to be the previous segment and the list's size
        // had to pick the template.
        ropeSegments.emplace_back(&segment);
    }
}

// For 5.25 segments, Shrink gives 6 squeezed ones and Extend gives 5 stretched ones; other modes
// round to the nearest.
int Rope::SegmentCount(float exact) const {
    float count = std::round(exact);
    if (OverflowMode == LineOverflowMode::Shrink) count = std::ceil(exact);
    if (OverflowMode == LineOverflowMode::Extend) count = std::floor(exact);
    // Extend turns 0.75 into 0, and LaySegments divides by the count.
    return std::max(1, static_cast<int>(count));
}

Template Rope::NextSegmentPrefab() const {
    if (SegmentsMode == SegmentSelectionMode::Random) return ListExtension::GetRandom(SegmentsPrefabs);
    // Takes the templates in turn, and the turn carries on across nodes since the list spans the
    // whole rope.
    return SegmentsPrefabs[ropeSegments.size() % SegmentsPrefabs.size()];
}

void Rope::TieEnds(Vec2 start, Vec2 end) {
    // The holder may be empty here, when HangFirstSegment alone asks for the hinge.
    if (holder || HangFirstSegment) AddHinge(*ropeSegments.front(), start, holder);
    if (load || HangLastSegment) AddHinge(*ropeSegments.back(), end, load);
    if (!load) return;
    for (const Handle<Object>& segment : ropeSegments) {
        Rigidbody& body = segment->Require<Rigidbody>();
        // The share applies to each segment, not to the rope as a whole: a load of 8 raises
        // lighter segments to 2, while one of 3 stays at 3.
        body.SetMass(std::max(body.Mass(), load->Mass() * leastShareOfLoad));
    }
}

HingeJoint& Rope::AddHinge(Object& segment, Vec2 worldPoint, Rigidbody* other) const {
    HingeJoint& hinge = segment.Add<HingeJoint>();
    // The anchor is stored relative to the segment, so the segment must already be in its final
    // place.
    hinge.SetAnchor(segment.ToLocal(worldPoint));
    hinge.Connect(other);
    if (BreakableJoints) hinge.SetBreakForce(BreakForce);
    return hinge;
}

void Rope::FindAnchors() {
    for (HingeJoint* hinge : Owner().GetAllInChildren<HingeJoint>()) {
        const Rigidbody* other = hinge->ConnectedBody();
        // Hinges between segments connect to children of this rope and are skipped, as are hinges
        // without a body. What remains are the ties to outside bodies.
        if (other && other->Owner().Parent() != &Owner()) objectAnchors.emplace_back(hinge);
    }
}

void Rope::OnFrame() {
    const auto lostItsBody = [](const Handle<HingeJoint>& hinge) {
        // A hinge that has itself been removed does not count, only one that is still there while
        // its body is gone.
        return hinge && hinge->ConnectedBody().Expired();
    };
    if (std::ranges::any_of(objectAnchors, lostItsBody)) FadeOut(0);
}

void Rope::Cut(const Object& segment) {
    HingeJoint* hinge = segment.Get<HingeJoint>();
    // A rope is cut at most once, and just where the segment has a hinge to remove.
    if (!BreakableJoints || fadingOutRope || !hinge) return;
    hinge->Remove();
    AudioController::instance()->Play("snd_rope_cut");
    if (cutEffect) cutEffect.Create({.position = segment.Position()});
    FadeOut(danglingSeconds);
}

void Rope::FadeOut(float delay) {
    // Emptying the list stops OnFrame from starting the fade again on the next frame.
    objectAnchors.clear();
    fadingOutRope = true;
    StartTween({.from = 1, .to = 0, .time = fadeSeconds, .delay = delay}, &Rope::OnFadeOutRopeTween,
               {this, &Rope::DestroyRope});
}

void Rope::OnFadeOutRopeTween(float alpha) {
    // Looks the renderers up on each call, so pins below the segments fade along with them.
    for (SpriteRenderer* view : Owner().GetAllInChildren<SpriteRenderer>()) view->color.a = alpha;
}

void Rope::DestroyRope() {
    // The list is emptied before anything is destroyed, so a repeated call finds nothing to do.
    // The rope's own object stays.
    for (const Handle<Object>& segment : std::exchange(ropeSegments, {})) {
        if (segment) segment->Destroy();
    }
}

void RopeFibre::Describe(Type<RopeFibre>& type) {
    type.Operation("Cut", &RopeFibre::Cut);
}

void RopeFibre::Cut() {
    // The fibre has to be a direct child of its segment, since its parent is handed over as the
    // segment to cut.
    if (Rope* rope = Owner().GetInParents<Rope>()) rope->Cut(*Owner().Parent());
}

void RopeFibre::OnTriggerEnter(Collider& other) {
    if (other.Owner().Layer() == GameData::BULLET_LAYER()) Cut();
}

}  // namespace gridlash
