#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace gridlash {

/// Lets a button, an animation event or the appearing of an object play a clip of the library.
class PlaySound : public Component {
public:
    static void Describe(Type<PlaySound>& type);

    void Play();

private:
    void OnEnable() override;

    std::string clip;
    bool playOnEnable = false;
};

}  // namespace gridlash
