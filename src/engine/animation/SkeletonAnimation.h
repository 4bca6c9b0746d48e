#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/animation/SkeletonData.h"
#include "engine/core/Asset.h"
#include "engine/core/Signal.h"
#include "engine/render/LastShown.h"
#include "engine/render/Renderer.h"

namespace gridlash {

/// Draws a cut-out figure and plays its animations. Frames only move a playhead; the pose is worked
/// out when it is drawn or asked for.
class SkeletonAnimation : public Renderer {
public:
    static void Describe(Type<SkeletonAnimation>& type);

    /// Starts an animation from its beginning; it repeats if `loop` is on now.
    void SetAnimation(const std::string& name);
    const std::string& AnimationName() const { return animationName; }

    void SetSkin(const std::string& name);

    bool HasAttachment(std::string_view slot, const std::string& attachment) const;

    /// An empty name clears the slot. Only an animation started later shows another picture there.
    void SetAttachment(std::string_view slot, const std::string& attachment);
    void SetSlotColor(std::string_view slot, Color tint);

    /// The name of what the slot shows now; empty for nothing.
    std::string Attachment(std::string_view slot) const;
    Color SlotColor(std::string_view slot) const;

    /// Turns a bone by that much on top of whatever plays.
    void SetBoneTurn(std::string_view bone, float degrees);

    /// From the bone's coordinates to those of this object.
    Affine BoneTransform(std::string_view bone) const;

    /// The name of the playing animation, and the event that it has reached.
    Signal<const std::string&, const ClipEvent&> Event;

    bool loop = true;
    float timeScale = 1;

private:
    /// How far a bone is from rest.
    struct Offset {
        Vec2 position{0};
        float rotation = 0;
        Vec2 scale{1};
    };

    struct BoneState {
        Offset fadingFrom;
        float turn = 0;
    };

    struct SlotState {
        std::string attachment;
        bool overridesAnimation = false;
        Color tint;
        mutable std::map<std::string, Sprite> pictures;
    };

    /// The skeleton's file; reading it makes room for the state of each bone and slot.
    struct Rig {
        void Read(const Json& json, const ReadContext& context);
        Json Write() const { return data.Write(); }

        Asset<SkeletonData> data;
        std::vector<BoneState> bones;
        std::vector<SlotState> slots;
    };

    /// A point of an animation, and how far it has faded in.
    struct Moment {
        const SkeletonData::Animation* animation = nullptr;
        float time = 0;
        float weight = 1;
    };

    /// What the figure wears over its pose: each slot's picture and tint, and the colour of the whole.
    struct Look {
        struct Part {
            Sprite picture;
            Color tint;
            bool operator==(const Part&) const = default;
        };
        std::vector<Part> parts;
        Color color;
        bool operator==(const Look&) const = default;
    };

    void OnCreate() override;
    void OnAnimate() override;
    void Draw(Painter& painter) const override;
    bool TintsItself() const override { return true; }
    void DrawPose(Painter& painter, const Moment& moment) const;
    void DrawLook(Painter& painter, const std::vector<Affine>& pose, const Look& look) const;
    void RehearseWhole(const SkeletonData::Animation& played, Painter& painter) const;
    void PrepareTheRestOf(const SkeletonData::Animation* playing, const Affine& toPixels) const;

    Moment Now() const;
    Offset OffsetOf(std::size_t bone, const Moment& moment) const;
    Affine LocalTransform(std::size_t bone, const Moment& moment) const;
    std::string_view Shown(std::size_t slot, const Moment& moment) const;
    const Sprite& Picture(std::size_t slot, const std::string& attachment) const;
    /// Each bone's transform to pixels.
    std::vector<Affine> Pose(const Affine& toPixels, const Moment& moment) const;
    Look LookAt(const Moment& moment) const;
    /// Whether the pictures that `wanted` has and `before` has not are made, for that pose; those that are
    /// not are left to the workers. A new skin, a blink or a grin then waits for them (LastShown).
    bool MakeReadyToDraw(Painter& painter, const std::vector<Affine>& pose, const Look& wanted,
                         const Look& before) const;

    Rig skeleton;
    std::string skin;
    std::string animationName;
    const SkeletonData::Animation* animation = nullptr;
    Playhead playhead;
    /// The last animation whose pictures were prepared as it began to play.
    mutable const SkeletonData::Animation* prepared = nullptr;
    mutable LastShown<Look> shown;
};

/// Keeps its object, a child of the skeleton's, on a bone.
class BoneFollower : public Component {
public:
    static void Describe(Type<BoneFollower>& type);

private:
    void OnLateFrame() override;

    std::string bone;
};

}  // namespace gridlash
