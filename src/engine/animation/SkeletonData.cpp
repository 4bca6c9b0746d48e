/*
 * Turns a skeleton's JSON into bones, slots and animations whose names have been resolved to
 * indices and pointers, so that sampling a pose needs no lookups by name. Read works in that order
 * because slots refer to bones, and animation tracks refer to both. AddAnimation checks a clip,
 * keeps it in clips and lets Assign hang each track on its bone or slot.
 */
#include "engine/animation/SkeletonData.h"

#include <algorithm>

#include "engine/core/Text.h"

namespace gridlash {
namespace {

template <class Item>
std::size_t IndexNamed(const std::vector<Item>& items, std::string_view name, std::string_view kind) {
    const auto found = std::ranges::find(items, name, &Item::name);
    if (found == items.end()) throw ContentError("the skeleton has no {} \"{}\"", kind, name);
    return found - items.begin();
}

/// The file of a skeleton; bones and slots stay in JSON because their order counts.
struct SkeletonFile {
    static void Describe(Type<SkeletonFile>& type) {
        type.Field("skins", &SkeletonFile::skins);
        type.Field("defaultSkin", &SkeletonFile::defaultSkin);
        type.Field("bones", &SkeletonFile::bones);
        type.Field("slots", &SkeletonFile::slots);
        type.Field("animations", &SkeletonFile::animations);
    }

    std::string skins;
    std::string defaultSkin;
    Json bones;
    Json slots;
    std::map<std::string, Clip> animations;
};

}  // namespace

void SkeletonData::Bone::Describe(Type<Bone>& type) {
    type.Field("parent", &Bone::parentName);
    type.Field("at", &Bone::at);
    type.Field("rotation", &Bone::rotation);
}

void SkeletonData::Slot::Describe(Type<Slot>& type) {
    type.Field("bone", &Slot::boneName);
    type.Field("attachment", &Slot::attachment);
    type.Field("folder", &Slot::folder);
}

std::size_t SkeletonData::BoneIndex(std::string_view name) const {
    return IndexNamed(bones, name, "bone");
}

std::size_t SkeletonData::SlotIndex(std::string_view name) const {
    return IndexNamed(slots, name, "slot");
}

const SkeletonData::Animation& SkeletonData::GetAnimation(const std::string& name) const {
    const auto found = animations.find(name);
    if (found == animations.end()) throw ContentError("the skeleton has no animation \"{}\"", name);
    return found->second;
}

void SkeletonData::Read(const Json& json, const ReadContext& context) {
    auto file = FromJson<SkeletonFile>(json, context);
    skins = file.skins;
    defaultSkin = file.defaultSkin;
    for (const auto& bone : file.bones.AsObject()) {
        Within(bone.first, [&] { AddBone(bone.first, FromJson<Bone>(bone.second)); });
    }
    for (const auto& slot : file.slots.AsObject()) {
        Within(slot.first, [&] { AddSlot(slot.first, FromJson<Slot>(slot.second)); });
    }
    for (auto& clip : file.animations) {
        Within(clip.first, [&] { AddAnimation(clip.first, std::move(clip.second)); });
    }
}

void SkeletonData::AddBone(const std::string& name, Bone bone) {
    bone.name = name;
    // Looked up before the bone itself is added, so a bone that names itself or a later one is
    // refused. Pose and BoneTransform count on parents coming first: one pass is enough, and the
    // walk to the root ends.
    if (!bone.parentName.empty()) bone.parent = BoneIndex(bone.parentName);
    bones.push_back(std::move(bone));
}

void SkeletonData::AddSlot(const std::string& name, Slot slot) {
    slot.name = name;
    slot.bone = BoneIndex(slot.boneName);
    slots.push_back(std::move(slot));
}

void SkeletonData::AddAnimation(const std::string& name, Clip clip) {
    clip.CheckEvents();
    Animation& animation = animations[name];
    // Animations point into clips and its tracks. A std::map keeps its entries in place when
    // others are added or the whole map is move-constructed, so these pointers hold; a copy would
    // still point into the old maps.
    animation.clip = &(clips[name] = std::move(clip));
    // Bones and slots without a track get empty entries, because OffsetOf and Shown index these
    // lists without a check. Hence all bones and slots must have been read by now.
    animation.bones.resize(bones.size());
    animation.slots.resize(slots.size());
    for (const auto& track : animation.clip->tracks) {
        Within(track.first, [&] { Assign(animation, track.first, track.second); });
    }
}

void SkeletonData::Assign(Animation& animation, std::string_view target, const Track& track) const {
    // The target arm.rotation gives the bone arm and the property rotation.
    const auto [name, property] = SplitFirst(target, '.');
    if (property == "attachment") {
        // The results are dropped; the calls refuse a key of the wrong kind on loading, not when
        // Shown reads it.
        for (const Track::Key& key : track.Keys()) key.value.AsString();
        animation.slots[SlotIndex(name)].attachment = &track;
        return;
    }
    if (property == "visible") {
        for (const Track::Key& key : track.Keys()) key.value.AsBool();
        animation.slots[SlotIndex(name)].visible = &track;
        return;
    }

    // Sample uses the numbers of a key without looking whether there are any.
    track.RequireBlendable();
    BoneTracks& bone = animation.bones[BoneIndex(name)];
    if (property == "position") {
        bone.position = &track;
    } else if (property == "rotation") {
        bone.rotation = &track;
    } else if (property == "scale") {
        bone.scale = &track;
    } else {
        throw ContentError("a bone has no \"{}\"", property);
    }
}

}  // namespace gridlash
