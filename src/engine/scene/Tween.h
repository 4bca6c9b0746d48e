#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Ease.h"

namespace gridlash {

class Object;

/// A value carried from one end to the other over time; see `Component::StartTween`.
template <class Value = float>
struct Tween {
    Value from{0};
    Value to{1};
    float time = 1;
    float delay = 0;
    Ease ease = Ease::OutExpo;
    /// Runs in real time.
    bool unscaled = false;
};

/// The running tweens. Each belongs to an object: it rests while that is inactive and ends with it.
namespace Tweens {

void Start(Object& owner, const Tween<>& tween, Callback<float> step, Callback<> done);
void Stop(const Object& owner);

/// Called by the engine.
void Advance();
void DropAll();

}  // namespace Tweens
}  // namespace gridlash
