/*
 * Derives a scene's name from its stored path: "Levels/Intro.scene" gives "Intro", and an empty
 * path an empty name.
 */
#include "frame/utilities/SceneReference.h"

#include <filesystem>

namespace gridlash {

void SceneReference::Describe(Type<SceneReference>& type) {
    type.Field("scenePath", &SceneReference::scenePath);
}

std::string SceneReference::SceneName() const {
    return std::filesystem::path(scenePath).stem();
}

}  // namespace gridlash
