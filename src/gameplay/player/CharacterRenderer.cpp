#include "gameplay/player/CharacterRenderer.h"

namespace gridlash {

void CharacterRenderer::Describe(Type<CharacterRenderer>& type) {
    type.Field("camera", &CharacterRenderer::camera);
    type.Field("skeletonAnimation", &CharacterRenderer::skeletonAnimation);
}

void CharacterRenderer::OnStart() {}

}  // namespace gridlash
