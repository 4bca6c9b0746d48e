/*
 * Carries a flag on each pooled source, which AudioController::Play sets anew every time, since a
 * reused source would otherwise keep the value from its previous clip.
 */
#pragma once

#include "engine/scene/Component.h"

namespace gridlash {

/// Marks a source of the effect pool.
class SoundController : public Component {
public:
    static void Describe(Type<SoundController>& type) {
        type.State("multipleScenes", &SoundController::multipleScenes);
        type.Operation("SetMultipleScenes", &SoundController::SetMultipleScenes);
    }

    void SetMultipleScenes(bool value) { multipleScenes = value; }
    bool IfMultipleScenes() const { return multipleScenes; }

private:
    bool multipleScenes = false;
};

}  // namespace gridlash
