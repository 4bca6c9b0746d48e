#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/Clip.h"

namespace gridlash {

/// The build of a cut-out figure and its animations, as its file gives them.
class SkeletonData {
public:
    struct Bone {
        static void Describe(Type<Bone>& type);

        std::string name;
        std::string parentName;
        Vec2 at{0};
        float rotation = 0;

        /// Always an earlier bone.
        std::optional<std::size_t> parent;
    };

    /// A place on a bone that shows one picture, its attachment, at a time.
    struct Slot {
        static void Describe(Type<Slot>& type);

        std::string name;
        std::string boneName;
        std::string attachment;

        /// Where its attachments are; without one they belong to the skin.
        std::string folder;
        std::size_t bone = 0;
    };

    struct BoneTracks {
        const Track* position = nullptr;
        const Track* rotation = nullptr;
        const Track* scale = nullptr;
    };

    struct SlotTracks {
        const Track* attachment = nullptr;
        const Track* visible = nullptr;
    };

    /// A clip with its tracks sorted out by bone and by slot.
    struct Animation {
        const Clip* clip = nullptr;
        std::vector<BoneTracks> bones;
        std::vector<SlotTracks> slots;
    };

    SkeletonData() = default;
    SkeletonData(SkeletonData&&) = default;

    /// An unknown name is a ContentError.
    std::size_t BoneIndex(std::string_view name) const;
    std::size_t SlotIndex(std::string_view name) const;
    const Animation& GetAnimation(const std::string& name) const;
    bool HasAnimation(const std::string& name) const { return animations.contains(name); }

    void Read(const Json& json, const ReadContext& context);
    Json Write() const { return {}; }

    /// The folder that holds one folder of pictures for each skin.
    std::string skins;

    /// Supplies the pictures that another skin lacks.
    std::string defaultSkin;
    std::vector<Bone> bones;

    /// From the back to the front.
    std::vector<Slot> slots;

private:
    void AddBone(const std::string& name, Bone bone);
    void AddSlot(const std::string& name, Slot slot);
    void AddAnimation(const std::string& name, Clip clip);
    void Assign(Animation& animation, std::string_view target, const Track& track) const;

    std::map<std::string, Clip> clips;
    std::map<std::string, Animation> animations;
};

}  // namespace gridlash
