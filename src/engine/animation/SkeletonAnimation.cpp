/*
 * Plays clips on a skeleton of bones and slots and draws the result. OnAnimate moves the playhead
 * and reports events; Draw, BoneTransform and Attachment turn its place into a Moment through Now
 * and work from that. Pose gives each bone a transform and LookAt gives each slot a picture;
 * DrawLook joins the two by index, so both keep the order of the skeleton's data. The rehearsal
 * path sends whole animations through the same drawing code, with moments of its own instead of
 * the playhead's. BoneFollower moves its object to a bone of its parent's skeleton.
 */
#include "engine/animation/SkeletonAnimation.h"

#include "engine/core/Tasks.h"
#include "engine/core/Time.h"
#include "engine/render/Rehearsal.h"

namespace gridlash {

void SkeletonAnimation::Describe(Type<SkeletonAnimation>& type) {
    type.Extends<Renderer>();
    type.Field("skeleton", &SkeletonAnimation::skeleton);
    type.Field("skin", &SkeletonAnimation::skin);
    type.Field("animationName", &SkeletonAnimation::animationName);
    type.Field("loop", &SkeletonAnimation::loop);
    type.Field("timeScale", &SkeletonAnimation::timeScale);
    type.Operation("SetAnimation", &SkeletonAnimation::SetAnimation);
    type.Operation("SetSkin", &SkeletonAnimation::SetSkin);
}

void SkeletonAnimation::Rig::Read(const Json& json, const ReadContext& context) {
    data.Read(json, context);
    // State lies beside the data, with one entry for each bone and slot at the same index. Reading
    // again drops turns, tints and cached pictures.
    bones.assign(data->bones.size(), {});
    slots.clear();
    for (const SkeletonData::Slot& slot : data->slots) slots.emplace_back().attachment = slot.attachment;
}

void SkeletonAnimation::OnCreate() {
    if (!animation && !animationName.empty()) SetAnimation(animationName);
}

void SkeletonAnimation::OnAnimate() {
    if (!animation) return;
    playhead.Grant(Time::Delta() * timeScale);
    // A listener may stop the clock: the pose then stays exactly on its event.
    while (timeScale > 0) {
        const ClipEvent* event = playhead.NextEvent();
        if (!event) break;
        // The name is copied because a listener may call SetAnimation, which overwrites
        // animationName. That call also empties the playhead's grant, so the loop then ends and
        // the new animation first moves on the next frame.
        Event(std::string(animationName), *event);
    }
}

void SkeletonAnimation::SetAnimation(const std::string& name) {
    // An unknown name throws here, before anything has changed.
    const SkeletonData::Animation& next = skeleton.data->GetAnimation(name);
    for (std::size_t bone = 0; bone < skeleton.bones.size(); ++bone) {
        // Needs the old animation and playhead, so it comes before both are replaced. A fade that
        // is cut short goes on from what was showing: a rotation halfway from 0 to 40 hands 20 to
        // the next fade. The turn is left out because LocalTransform adds it anyway.
        skeleton.bones[bone].fadingFrom = OffsetOf(bone, Now());
    }
    for (SlotState& slot : skeleton.slots) slot.overridesAnimation = false;
    animation = &next;
    animationName = name;
    playhead.Start(*next.clip, loop);
}

void SkeletonAnimation::SetSkin(const std::string& name) {
    skin = name;
    // The cached pictures were looked up under the old skin.
    for (SlotState& slot : skeleton.slots) slot.pictures.clear();
}

bool SkeletonAnimation::HasAttachment(std::string_view slot, const std::string& attachment) const {
    return static_cast<bool>(Picture(skeleton.data->SlotIndex(slot), attachment));
}

void SkeletonAnimation::SetAttachment(std::string_view slot, const std::string& attachment) {
    SlotState& state = skeleton.slots[skeleton.data->SlotIndex(slot)];
    state.attachment = attachment;
    state.overridesAnimation = true;
}

void SkeletonAnimation::SetSlotColor(std::string_view slot, Color tint) {
    skeleton.slots[skeleton.data->SlotIndex(slot)].tint = tint;
}

std::string SkeletonAnimation::Attachment(std::string_view slot) const {
    return std::string(Shown(skeleton.data->SlotIndex(slot), Now()));
}

Color SkeletonAnimation::SlotColor(std::string_view slot) const {
    return skeleton.slots[skeleton.data->SlotIndex(slot)].tint;
}

void SkeletonAnimation::SetBoneTurn(std::string_view bone, float degrees) {
    skeleton.bones[skeleton.data->BoneIndex(bone)].turn = degrees;
}

Affine SkeletonAnimation::BoneTransform(std::string_view bone) const {
    Affine transform;
    // Goes from the bone up to its root, putting each parent's transform on the left: body * arm *
    // hand. It ends because a parent is always an earlier bone.
    for (std::optional index = skeleton.data->BoneIndex(bone); index;
         index = skeleton.data->bones[*index].parent) {
        transform = LocalTransform(*index, Now()) * transform;
    }
    return transform;
}

SkeletonAnimation::Moment SkeletonAnimation::Now() const {
    if (!animation) return {};
    return {animation, playhead.Time(), playhead.Weight()};
}

SkeletonAnimation::Offset SkeletonAnimation::OffsetOf(std::size_t bone, const Moment& moment) const {
    Offset offset;
    if (!moment.animation) return offset;

    const SkeletonData::BoneTracks& tracks = moment.animation->bones[bone];
    if (tracks.position) offset.position = tracks.position->Sample(moment.time);
    if (tracks.rotation) offset.rotation = tracks.rotation->Sample(moment.time).x;
    if (tracks.scale) offset.scale = tracks.scale->Sample(moment.time);

    // A part without a track has its rest value as the goal, so it fades back to rest: from a
    // rotation of 30, at weight 0.25, 22.5 is left.
    const Offset& before = skeleton.bones[bone].fadingFrom;
    const float weight = moment.weight;
    return {Lerp(before.position, offset.position, weight), Lerp(before.rotation, offset.rotation, weight),
            Lerp(before.scale, offset.scale, weight)};
}

Affine SkeletonAnimation::LocalTransform(std::size_t bone, const Moment& moment) const {
    const SkeletonData::Bone& rest = skeleton.data->bones[bone];
    const Offset offset = OffsetOf(bone, moment);
    return Affine::Of(rest.at + offset.position, rest.rotation + offset.rotation + skeleton.bones[bone].turn,
                      offset.scale);
}

// A hidden slot stays empty even if SetAttachment gave it a picture. The view can point into the
// slot's state, so it must not outlive a change of attachment; Attachment therefore returns a
// copy.
std::string_view SkeletonAnimation::Shown(std::size_t slot, const Moment& moment) const {
    const SlotState& state = skeleton.slots[slot];
    if (!moment.animation) return state.attachment;

    const SkeletonData::SlotTracks& tracks = moment.animation->slots[slot];
    if (tracks.visible && !tracks.visible->ValueAt(moment.time).AsBool()) return {};
    if (!tracks.attachment || state.overridesAnimation) return state.attachment;
    return tracks.attachment->ValueAt(moment.time).AsString();
}

const Sprite& SkeletonAnimation::Picture(std::size_t slot, const std::string& attachment) const {
    const auto [entry, isNew] = skeleton.slots[slot].pictures.try_emplace(attachment);
    Sprite& picture = entry->second;
    // A failed search is kept as an empty picture too, so it is not repeated at each draw.
    if (!isNew || attachment.empty()) return picture;

    const SkeletonData& data = *skeleton.data;
    if (const std::string& folder = data.slots[slot].folder; !folder.empty()) {
        return picture = Sprite::Find(folder + "/" + attachment);
    }
    // With skins art, skin knight and default skin plain, the attachment head is looked for at
    // art/knight/head and then at art/plain/head. Slots with a folder of their own do not get
    // here.
    if (!skin.empty()) picture = Sprite::Find(data.skins + "/" + skin + "/" + attachment);
    if (!picture) picture = Sprite::Find(data.skins + "/" + data.defaultSkin + "/" + attachment);
    return picture;
}

void SkeletonAnimation::Draw(Painter& painter) const {
    const Moment now = Now();
    if (painter.Rehearses()) {
        DrawPose(painter, now);
        // The figure goes through the animations that the rehearsal names, those that it has.
        for (const std::string& name : painter.Rehearsing().animations) {
            if (skeleton.data->HasAnimation(name)) RehearseWhole(skeleton.data->GetAnimation(name), painter);
        }
        return;
    }
    const std::vector<Affine> pose = Pose(painter.GetTransform(), now);
    // Choose decides between the wanted look and an earlier one, but the pose is the current one
    // either way, so the figure keeps moving while new pictures are being made.
    DrawLook(painter, pose, shown.Choose(LookAt(now), [&](const Look& wanted, const Look& before) {
        return MakeReadyToDraw(painter, pose, wanted, before);
    }));
    PrepareTheRestOf(now.animation, painter.GetTransform());
}

void SkeletonAnimation::RehearseWhole(const SkeletonData::Animation& played, Painter& painter) const {
    // Finer than any part turns or grows by a step of its pictures' sizes.
    constexpr float rehearsalStep = 0.05f;
    const float length = played.clip->Length();
    // The half step of slack and the clamp bring the last draw near the end: a length of 0.13
    // gives 0, 0.05, 0.1 and 0.13, while 0.12 stops at 0.1. A length of 0 still gives one draw.
    for (float time = 0; time <= length + rehearsalStep / 2; time += rehearsalStep) {
        DrawPose(painter, {&played, std::min(time, length), 1});
    }
}

void SkeletonAnimation::PrepareTheRestOf(const SkeletonData::Animation* playing,
                                         const Affine& toPixels) const {
    // What a blink or a grin shows later is made beside the frames, once for each animation that starts.
    if (!playing || playing == prepared || !Tasks::PoolRuns()) return;
    // Set only once the pool runs, so a draw before that leaves the work to a later one.
    prepared = playing;
    Rehearsal rehearsal;
    Painter painter(rehearsal, {}, {});
    painter.SetTransform(toPixels);
    RehearseWhole(*playing, painter);
}

std::vector<Affine> SkeletonAnimation::Pose(const Affine& toPixels, const Moment& moment) const {
    std::vector<Affine> pose;
    for (const SkeletonData::Bone& bone : skeleton.data->bones) {
        // Parents come earlier in the list, so theirs is already in pose, whose size is the index
        // of the bone at hand.
        const Affine& parent = bone.parent ? pose[*bone.parent] : toPixels;
        pose.push_back(parent * LocalTransform(pose.size(), moment));
    }
    return pose;
}

SkeletonAnimation::Look SkeletonAnimation::LookAt(const Moment& moment) const {
    Look look{.color = color};
    for (std::size_t slot = 0; slot < skeleton.slots.size(); ++slot) {
        look.parts.push_back({Picture(slot, std::string(Shown(slot, moment))), skeleton.slots[slot].tint});
    }
    return look;
}

bool SkeletonAnimation::MakeReadyToDraw(Painter& painter, const std::vector<Affine>& pose, const Look& wanted,
                                        const Look& before) const {
    // An earlier look without the same number of slots, such as an empty one, gives nothing to
    // compare with, so there is no wait.
    if (wanted.parts.size() != before.parts.size()) return true;
    const Painter::Scope scope(painter);
    bool ready = true;
    for (std::size_t slot = 0; slot < wanted.parts.size(); ++slot) {
        const Sprite& picture = wanted.parts[slot].picture;
        if (picture == before.parts[slot].picture) continue;
        painter.SetTransform(pose[skeleton.data->slots[slot].bone]);
        // Every one is asked for, so that the workers make them side by side.
        ready = painter.MakeReadyToDraw(picture, picture.WorldRect()) && ready;
    }
    return ready;
}

void SkeletonAnimation::DrawPose(Painter& painter, const Moment& moment) const {
    DrawLook(painter, Pose(painter.GetTransform(), moment), LookAt(moment));
}

void SkeletonAnimation::DrawLook(Painter& painter, const std::vector<Affine>& pose, const Look& look) const {
    const Painter::Scope scope(painter);
    painter.Tint(look.color);
    for (std::size_t slot = 0; slot < look.parts.size(); ++slot) {
        const auto& [picture, tint] = look.parts[slot];
        if (!picture) continue;
        painter.SetTransform(pose[skeleton.data->slots[slot].bone]);
        painter.DrawSprite(picture, picture.WorldRect(), {.color = tint});
    }
}

void BoneFollower::Describe(Type<BoneFollower>& type) {
    type.Field("bone", &BoneFollower::bone);
}

void BoneFollower::OnLateFrame() {
    if (!Owner().Parent()) return;
    const Affine place = Owner().Parent()->Require<SkeletonAnimation>().BoneTransform(bone);
    // The bone's place is in the coordinates of the skeleton's object, which is this object's
    // parent, so it fits the local setters as it is. The bone's scale is not passed on.
    Owner().SetLocalPosition(place.origin);
    Owner().SetLocalRotation(AngleOf(place.right));
}

}  // namespace gridlash
