#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/animation/AnimatedProperty.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Asset.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"

namespace gridlash {

/// Moves its object and those below by a state machine of clips; docs/animation.md describes the files.
/// Switching it off and on again begins anew from the start state.
class Animator : public Component {
public:
    static void Describe(Type<Animator>& type);

    /// Stays set until a state is playing that it leads out of.
    void SetTrigger(const std::string& trigger);
    void ResetTrigger(const std::string& trigger);

    /// Goes to a state at once, and plays it from its beginning.
    void Play(const std::string& name);

    const std::string& CurrentState() const { return state ? stateName : controller->start; }

    float speed = 1;
    bool unscaledTime = false;

private:
    void OnCreate() override;
    void OnAnimate() override;
    void OnDisable() override;

    void Bind(const AnimatorState& clip);
    void FollowTriggers();
    void ApplyPose();

    Asset<AnimatorController> controller;
    std::map<std::string, AnimatedProperty> properties;
    std::map<std::string, EventList<>> eventCalls;
    std::vector<std::string> setTriggers;

    const AnimatorState* state = nullptr;
    std::string stateName;
    Playhead playhead;

    /// The first state has no pose before it to fade from.
    bool fades = false;

    /// The state whose tracks the properties follow; none when it has just been entered.
    const AnimatorState* posedState = nullptr;
};

}  // namespace gridlash
