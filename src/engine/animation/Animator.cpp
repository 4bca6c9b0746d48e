/*
 * Plays the states of a controller file on the objects below its owner. OnCreate binds the targets
 * of all states up front, so that playing only looks things up. On each animation step OnAnimate
 * picks the state, moves the playhead from event to event, and poses the properties. Play only
 * marks the change of state; ApplyPose hands the properties their new tracks.
 */
#include "engine/animation/Animator.h"

#include <algorithm>

namespace gridlash {

void Animator::Describe(Type<Animator>& type) {
    type.Field("controller", &Animator::controller);
    type.Field("speed", &Animator::speed);
    type.Field("unscaledTime", &Animator::unscaledTime);
    type.State("state", &Animator::CurrentState);
    type.Operation("SetTrigger", &Animator::SetTrigger);
    type.Operation("Play", &Animator::Play);
}

void Animator::OnCreate() {
    for (const auto& entry : controller->states) {
        try {
            Bind(entry.second);
        } catch (const ContentError& error) {
            throw error.At(fmt::format("{}.json: {}", controller.Write().AsString(), entry.first));
        }
    }
}

void Animator::Bind(const AnimatorState& clip) {
    for (const auto& entry : clip.tracks) {
        const std::string& target = entry.first;
        Within(target, [&] {
            if (auto property = AnimatedProperty::Find(Owner(), target, controller->optional)) {
                property->Check(entry.second);
                // States may share a target: the first one binds it, and the tracks of later ones
                // are still checked against it.
                properties.try_emplace(target, std::move(*property));
            }
        });
    }
    for (const ClipEvent& event : clip.events) eventCalls[event.name].Read(event.name, {&Owner()});
}

void Animator::OnDisable() {
    // Without a state, the next OnAnimate begins again at the controller's start.
    state = nullptr;
    setTriggers.clear();
}

void Animator::SetTrigger(const std::string& trigger) {
    if (!controller->HasTrigger(trigger)) {
        Log::Error("{}: the animator has no trigger \"{}\"", Owner().Path(), trigger);
        return;
    }
    // A trigger is held once at most, and setting it again moves it to the back of the queue.
    ResetTrigger(trigger);
    setTriggers.push_back(trigger);
}

void Animator::ResetTrigger(const std::string& trigger) {
    std::erase(setTriggers, trigger);
}

void Animator::Play(const std::string& name) {
    fades = state != nullptr;
    state = &controller->GetState(name);
    stateName = name;
    // Cleared even when a state follows itself, so that ApplyPose takes it as newly entered.
    posedState = nullptr;
    playhead.Start(*state, state->loop);
}

void Animator::OnAnimate() {
    if (!state) Play(controller->start);
    if (playhead.HasEnded() && !state->next.empty()) Play(state->next);
    FollowTriggers();

    playhead.Grant(speed * (unscaledTime ? Time::RealDelta() : Time::Delta()));
    while (const ClipEvent* event = playhead.NextEvent()) {
        // The operation sees the pose of its moment. Either step may switch this animator off.
        ApplyPose();
        eventCalls.at(event->name).Invoke();
        // Switching off has cleared the state, which ApplyPose would go on to use.
        if (!state) return;
    }
    ApplyPose();
}

void Animator::FollowTriggers() {
    for (const std::string& trigger : setTriggers) {
        if (const std::string* destination = controller->Destination(*state, trigger)) {
            // Passes a copy, because `trigger` refers into the list it is erased from. The loop
            // must not go on after that. Triggers that lead nowhere from this state stay set.
            ResetTrigger(std::string(trigger));
            Play(*destination);
            return;
        }
    }
}

void Animator::ApplyPose() {
    if (std::exchange(posedState, state) != state) {
        for (auto& [target, property] : properties) {
            const auto track = state->tracks.find(target);
            // A property this state has no track for is given none, and so goes back to its rest.
            property.Follow(track == state->tracks.end() ? nullptr : &track->second);
        }
    }
    const float weight = fades ? playhead.Weight() : 1;
    for (auto& [target, property] : properties) property.Apply(playhead.Time(), weight);
}

}  // namespace gridlash
