#pragma once

#include "engine/animation/SkeletonAnimation.h"
#include "engine/render/Camera.h"

namespace gridlash {

/// Marks the character view: a figure that a camera of its own draws into a texture for the screens.
class CharacterRenderer : public Component {
public:
    static void Describe(Type<CharacterRenderer>& type);

private:
    void OnStart() override;

    Handle<Camera> camera;
    Handle<SkeletonAnimation> skeletonAnimation;
};

}  // namespace gridlash
