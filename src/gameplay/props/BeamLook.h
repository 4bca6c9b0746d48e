#pragma once

#include "engine/render/SpriteRenderer.h"

namespace gridlash {

/// Lays the picture of a beam along the longer side of its box collider.
class BeamLook : public Component {
public:
    static void Describe(Type<BeamLook>& type);

private:
    void OnCreate() override;

    /// On a child; drawn lying down.
    Handle<SpriteRenderer> picture;

    /// Optional, below the picture: a row of rivets that follows the length only.
    Handle<SpriteRenderer> trim;
};

}  // namespace gridlash
