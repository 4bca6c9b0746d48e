/*
 * Switches one post's link, sprite and sparks on and off, either on request or by a timer that
 * alternates active and inactive phases. OnStart sets the first state and loads the timer, and
 * OnFrame counts it down. If the post rides a GuidewayWalker, the walker's signal raises a flag,
 * and OnFrame then asks the parent wall to redraw around this post.
 */
#include "gameplay/mechanisms/ElectricWallSegment.h"

#include "engine/core/Random.h"
#include "gameplay/mechanisms/ElectricArc.h"
#include "gameplay/mechanisms/ElectricWall.h"
#include "gameplay/mechanisms/GuidewayWalker.h"
#include "gameplay/mechanisms/Stretch.h"

namespace gridlash {
namespace {

constexpr float longestTimeOffset = 1000;

}  // namespace

void ElectricWallSegment::Describe(Type<ElectricWallSegment>& type) {
    DescribeSchedule(type);
    type.Required("segmentRenderer", &ElectricWallSegment::segmentRenderer);
    type.Field("activeSprite", &ElectricWallSegment::activeSprite);
    type.Field("disabledSprite", &ElectricWallSegment::disabledSprite);
    type.Required("electricity", &ElectricWallSegment::electricity);
    type.Field("electricityGfxOffset", &ElectricWallSegment::electricityGfxOffset);
    type.Field("sparkParticles", &ElectricWallSegment::sparkParticles);
    type.State("segmentIndex", &ElectricWallSegment::segmentIndex);
    type.State("timer", &ElectricWallSegment::timer);
    type.State("isActive", &ElectricWallSegment::isActive);
    type.State("isLastOnOpenPath", &ElectricWallSegment::isLastOnOpenPath);
    type.State("requestUpdateTransform", &ElectricWallSegment::requestUpdateTransform);
    type.State("IsActive", &ElectricWallSegment::IsActive);
    type.Operation("SetElectricityActive", &ElectricWallSegment::SetElectricityActive);
}

void ElectricWallSegment::SetElectricityActive(bool active) {
    // The state and the sparks change even for the last post of an open path, whose link and
    // sprite stay as they are.
    isActive = active;
    if (sparkParticles && active) sparkParticles->Play();
    if (sparkParticles && !active) sparkParticles->Stop();
    if (isLastOnOpenPath) return;
    electricity->Owner().SetActive(active);
    segmentRenderer->sprite = active ? activeSprite : disabledSprite;
}

void ElectricWallSegment::UpdateElectricity(Vec2 start, Vec2 end) {
    SpanBetween(*electricity, start, end, electricityGfxOffset);
}

void ElectricWallSegment::UpdateShaderValues() {
    // Reads the drawn width, so it has to run after UpdateElectricity to pass on the new length.
    electricity->material.SetFloat(ElectricArc::lengthProperty, electricity->Size().x);
}

void ElectricWallSegment::SetAsLastOnOpenPath() {
    // From here on SetElectricityActive returns before it touches the link, so no phase change
    // lights it again.
    isLastOnOpenPath = true;
    electricity->Owner().SetActive(false);
}

void ElectricWallSegment::OnCreate() {
    wall = Owner().GetInParents<ElectricWall>();
    if (GuidewayWalker* walker = Get<GuidewayWalker>()) {
        walker->WalkerMoved.Add({this, [this] { requestUpdateTransform = true; }});
    }
}

void ElectricWallSegment::OnStart() {
    electricity->material.SetFloat(ElectricArc::timeOffsetProperty, Random().Range(0, longestTimeOffset));
    SetElectricityActive(!startDisabled);
    // Has to follow SetElectricityActive, as PhaseTime reads the state set there. With startWait 1
    // and activeTime 2, a post that starts active first switches after 3 seconds; later phases
    // leave startWait out.
    timer = startWait + PhaseTime();
}

void ElectricWallSegment::OnFrame() {
    if (requestUpdateTransform && wall) wall->UpdateSegmentAt(segmentIndex);
    if (!changeActiveState) return;
    timer -= Time::Delta();
    if (timer > 0) return;
    SetElectricityActive(!isActive);
    timer = PhaseTime();
}

}  // namespace gridlash
