/*
 * Builds a wall of electric posts, draws a link from each post to the next and strikes what
 * touches an active link. Posts made from the points and any that were already children go into
 * one list, whose order decides which posts are linked. On each physics step the links are tested
 * by a circle cast, and a hit destroys a ball or notifies a laser receiver.
 */
#include "gameplay/mechanisms/ElectricWall.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "frame/utilities/ListExtension.h"
#include "gameplay/effects/OneShotEffect.h"
#include "gameplay/mechanisms/LaserEffector.h"
#include "gameplay/shots/BallBehaviour.h"

namespace gridlash {

void ElectricWall::Describe(Type<ElectricWall>& type) {
    DescribeSchedule(type);
    type.Field("points", &ElectricWall::points);
    type.Required("segmentPrefab", &ElectricWall::segmentPrefab);
    type.Field("closed", &ElectricWall::closed);
    type.Field("killMask", &ElectricWall::killMask);
    type.Field("killAreaSize", &ElectricWall::killAreaSize);
    type.Field("bulletHitParticles", &ElectricWall::bulletHitParticles);
    type.State("segments", &ElectricWall::segments);
    type.Operation("UpdateSegmentAt", &ElectricWall::UpdateSegmentAt);
    type.Operation("SetElectricityActive", &ElectricWall::SetElectricityActive);
}

void ElectricWall::UpdateSegmentAt(int index) {
    if (index < 0 || index >= PostCount()) return;
    const Vec2 position = PostPosition(index);
    // The sum of the two unit directions points midway between the neighbours: with one along (1,
    // 0) and the other along (0, 1) it is (1, 1), at 45 degrees, and the post is rotated by -45.
    const Vec2 up =
        Normalized(PostPosition(index + 1) - position) + Normalized(PostPosition(index - 1) - position);
    constexpr float quarterTurn = 90;
    Post(index).Owner().SetRotation(AngleOf(up) - quarterTurn);
    DrawLink(index);
    // A post ends one link and begins the next, so moving it means redrawing both.
    DrawLink(index - 1);
}

void ElectricWall::SetElectricityActive(bool active) {
    for (const auto& post : segments) post->SetElectricityActive(active);
}

void ElectricWall::OnCreate() {
    BuildPosts();
    for (ElectricWallSegment* post : Owner().GetAllInChildren<ElectricWallSegment>()) {
        // The count before the post is added is its index, so the first gets 0.
        post->segmentIndex = PostCount();
        segments.emplace_back(post);
    }
    // Links are drawn only when all posts are listed, because each needs the position of the next
    // one.
    for (int index = 0; index < PostCount(); ++index) DrawLink(index);
    if (!closed && !segments.empty()) segments.back()->SetAsLastOnOpenPath();
}

void ElectricWall::OnPhysicsStep() {
    for (int index = 0; index < PostCount(); ++index) {
        if (!Post(index).IsActive()) continue;
        const Vec2 start = PostPosition(index);
        const Vec2 link = PostPosition(index + 1) - start;
        const auto hit =
            Physics::CircleCast(start, killAreaSize, Normalized(link), glm::length(link), killMask);
        if (hit) Strike(hit->collider->Owner());
    }
}

void ElectricWall::BuildPosts() {
    for (const Vec2 point : points) {
        ElectricSchedule& schedule = segmentPrefab.Create<ElectricWallSegment>(
            {.parent = &Owner(), .position = Owner().ToWorld(point)});
        // Only the schedule part of the wall is copied, which gives each built post the wall's
        // timing.
        schedule = *this;
    }
}

void ElectricWall::DrawLink(int index) const {
    Post(index).UpdateElectricity(PostPosition(index), PostPosition(index + 1));
    Post(index).UpdateShaderValues();
}

void ElectricWall::Strike(Object& victim) const {
    // Two links can hit the same object in one step; a ball already struck gets no second effect.
    if (victim.IsDoomed()) return;
    if (victim.Get<BallBehaviour>()) {
        PlayOneShotEffect(ListExtension::GetRandom(bulletHitParticles), victim.Position());
        victim.Destroy();
    } else if (LaserEffector* receiver = victim.GetInParents<LaserEffector>()) {
        receiver->OnLaserEnter(false);
    }
}

}  // namespace gridlash
