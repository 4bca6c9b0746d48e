#pragma once

#include <string>

#include "engine/animation/Animator.h"

namespace gridlash {

/// Plays the full-screen advert's way in and way out, and tells when each is over.
class AdsAnimationsController : public Component {
public:
    static void Describe(Type<AdsAnimationsController>& type);

    void PlayApearAnimation(Callback<> onEnd);
    void PlayDisapearAnimation(Callback<> onEnd);

    /// Back to how it was before it appeared.
    void Rewind();

    // The animations call these.
    void OnApearAnimationEnd() { onApearAnimationEndCallback(); }
    void OnDisapearAnimationEnd() { onDisapearAnimationEndCallback(); }

private:
    void OnCreate() override { animator = &Require<Animator>(); }

    std::string apearAnimationTrigger = "Apear";
    std::string disapearAnimationTrigger = "Disapear";
    Callback<> onApearAnimationEndCallback;
    Callback<> onDisapearAnimationEndCallback;
    Handle<Animator> animator;
};

}  // namespace gridlash
