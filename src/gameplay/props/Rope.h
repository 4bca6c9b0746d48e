#pragma once

#include <vector>

#include "engine/physics/HingeJoint.h"
#include "engine/scene/Template.h"

namespace gridlash {

enum class SegmentSelectionMode { RoundRobin, Random };

/// What happens to the segments of a stretch that no whole number of them fits.
enum class LineOverflowMode { Round, Shrink, Extend };

/// A row of hinged segments, laid along its nodes when it is created. It fades away once a body that it is
/// tied to is destroyed, or after it was cut.
class Rope : public Component {
public:
    static void Describe(Type<Rope>& type);

    /// Parts a rope with breakable joints just before that segment.
    void Cut(const Object& segment);

    void OnFadeOutRopeTween(float alpha);
    void DestroyRope();

private:
    void OnCreate() override;
    void OnFrame() override;

    std::vector<Vec2> Course() const;
    void LaySegments(Vec2 from, Vec2 to);
    int SegmentCount(float exact) const;
    Template NextSegmentPrefab() const;
    void TieEnds(Vec2 start, Vec2 end);
    HingeJoint& AddHinge(Object& segment, Vec2 worldPoint, Rigidbody* other) const;
    void FindAnchors();
    void FadeOut(float delay);

    std::vector<Template> SegmentsPrefabs{Template("Prefabs/Props/Additionals/ChainSegment")};
    SegmentSelectionMode SegmentsMode = SegmentSelectionMode::RoundRobin;
    LineOverflowMode OverflowMode = LineOverflowMode::Round;

    /// The gap between two segments' pictures, as a share of their length; negative makes them overlap.
    float overlapFactor = -0.23f;
    std::vector<Vec2> nodes{{-3, 0}, {3, 0}};
    bool WithPhysics = true;
    bool useBendLimit = true;
    int bendLimit = 45;
    bool BreakableJoints = false;
    float BreakForce = 100;
    Template cutEffect;

    /// Pins that end where it is, unless it is tied to a body.
    bool HangFirstSegment = false;
    bool HangLastSegment = false;

    /// The first node moves to the underside of the holder, the last to the top of the load.
    Handle<Rigidbody> holder;
    Handle<Rigidbody> load;

    /// Shift the two ends from there.
    Vec2 FirstSegmentConnectionAnchor{0};
    Vec2 LastSegmentConnectionAnchor{0};

    std::vector<Handle<Object>> ropeSegments;
    std::vector<Handle<HingeJoint>> objectAnchors;
    bool fadingOutRope = false;
};

/// The part of a rope's segment that a passing ball cuts.
class RopeFibre : public Component {
public:
    static void Describe(Type<RopeFibre>& type);

    void Cut();

private:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace gridlash
