#pragma once

#include <vector>

#include "engine/render/SpriteRenderer.h"

namespace gridlash {

/// Dresses a piece of ground for the selected level's world, at the size of its box collider.
class TerrainLook : public Component {
public:
    static void Describe(Type<TerrainLook>& type);

private:
    void OnCreate() override;

    Handle<SpriteRenderer> body;
    Handle<SpriteRenderer> surface;

    /// One picture a world; later worlds take the last.
    std::vector<Sprite> bodyPictures;
    std::vector<Sprite> surfacePictures;
};

}  // namespace gridlash
