/*
 * Reads an animator's file and answers where its states and triggers lead. Read checks the names
 * of states when the file is loaded, so a misspelt one fails there and not when the animator gets
 * to it.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>

namespace gridlash {

void AnimatorState::Describe(Type<AnimatorState>& type) {
    type.Extends<Clip>();
    type.Field("loop", &AnimatorState::loop);
    type.Field("next", &AnimatorState::next);
    type.Field("on", &AnimatorState::on);
}

void AnimatorController::Describe(Type<AnimatorController>& type) {
    type.Field("start", &AnimatorController::start);
    type.Field("triggers", &AnimatorController::triggers);
    type.Field("states", &AnimatorController::states);
    type.Field("optional", &AnimatorController::optional);
}

void AnimatorController::Read(const Json& json, const ReadContext& context) {
    // The fields come first, as the checks below look names up in `states`.
    TypeOf<AnimatorController>().Read(this, json, context);
    // Called only for the error it throws on an unknown name, as in the checks that follow.
    Within("start", [&] { GetState(start); });
    for (const auto& trigger : triggers) Within(trigger.first, [&] { GetState(trigger.second); });
    for (const auto& entry : states) {
        Within(entry.first, [&] {
            const AnimatorState& state = entry.second;
            state.CheckEvents();
            if (!state.next.empty()) GetState(state.next);
            for (const auto& trigger : state.on) GetState(trigger.second);
        });
    }
}

const AnimatorState& AnimatorController::GetState(const std::string& name) const {
    const auto found = states.find(name);
    if (found == states.end()) throw ContentError("there is no state \"{}\"", name);
    return found->second;
}

// Tells a trigger that waits for its state from one that leads nowhere in the whole file, which
// SetTrigger reports.
bool AnimatorController::HasTrigger(const std::string& trigger) const {
    return std::ranges::any_of(
        states, [&](const auto& state) { return Destination(state.second, trigger) != nullptr; });
}

const std::string* AnimatorController::Destination(const AnimatorState& state,
                                                   const std::string& trigger) const {
    // The state's own ways come first: if both maps hold "hit", the one in `on` wins.
    for (const auto* ways : {&state.on, &triggers}) {
        if (const auto found = ways->find(trigger); found != ways->end()) return &found->second;
    }
    return nullptr;
}

}  // namespace gridlash
