#pragma once

#include <string>

#include "engine/animation/SkeletonAnimation.h"

namespace gridlash {

/// Keeps one attachment on a slot, whatever the animations do.
class AttachmentsSetter : public Component {
public:
    static void Describe(Type<AttachmentsSetter>& type);

private:
    void OnLateFrame() override;

    std::string attachment;
    std::string slot;
    Handle<SkeletonAnimation> skeleton;
};

}  // namespace gridlash
