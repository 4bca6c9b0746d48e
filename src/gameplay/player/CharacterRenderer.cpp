/*
 * Multiplies the camera's orthographic size by the scale factor of the canvas above it, once at
 * start; without a canvas the size stays.
 */
#include "gameplay/player/CharacterRenderer.h"

#include "engine/ui/Canvas.h"

namespace gridlash {

void CharacterRenderer::Describe(Type<CharacterRenderer>& type) {
    type.Required("camera", &CharacterRenderer::camera);
    type.Field("skeletonAnimation", &CharacterRenderer::skeletonAnimation);
}

void CharacterRenderer::OnStart() {
    if (const Canvas* canvas = Owner().GetInParents<Canvas>())
        camera->orthographicSize *= canvas->ScaleFactor();
}

}  // namespace gridlash
