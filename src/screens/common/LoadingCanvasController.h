#pragma once

#include <string>

#include "engine/ui/Canvas.h"

namespace gridlash {

/// The game's way from one scene to another, behind an overlay that outlives both.
class LoadingCanvasController : public Component {
public:
    static void Describe(Type<LoadingCanvasController>& type);

    static void LoadScene(std::string sceneName);

    /// Names the coming scene: a last chance for the present one to tidy up.
    static inline Signal<const std::string&> OnSceneChange;

private:
    void OnCreate() override;
    Routine LoadOnceCovered();
    void Hide(const std::string& activeScene);

    std::string sceneName;
    Handle<Canvas> canvas;
};

}  // namespace gridlash
