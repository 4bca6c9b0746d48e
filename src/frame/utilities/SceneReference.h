#pragma once

#include <string>

#include "engine/core/Type.h"

namespace gridlash {

/// A scene that a designer has picked, by its path.
class SceneReference {
public:
    static void Describe(Type<SceneReference>& type);

    const std::string& ScenePath() const { return scenePath; }
    void SetScenePath(std::string path) { scenePath = std::move(path); }
    operator std::string() const { return scenePath; }

    /// What the scene is loaded by: the file's name without folder or extension.
    std::string SceneName() const;

private:
    std::string scenePath;
};

}  // namespace gridlash
