#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/animation/Clip.h"

namespace gridlash {

/// A clip, and the ways out of it.
struct AnimatorState : Clip {
    static void Describe(Type<AnimatorState>& type);

    bool loop = false;

    /// The state that follows when this one has played out.
    std::string next;

    /// From a trigger to the state it leads to.
    std::map<std::string, std::string> on;
};

/// The file of an animator: its states, and the triggers that lead between them.
struct AnimatorController {
    static void Describe(Type<AnimatorController>& type);

    void Read(const Json& json, const ReadContext& context);
    Json Write() const { return TypeOf<AnimatorController>().Write(this); }

    /// An unknown name is a ContentError.
    const AnimatorState& GetState(const std::string& name) const;

    bool HasTrigger(const std::string& trigger) const;

    /// The name of the state that the trigger leads to from `state`, if it leads anywhere.
    const std::string* Destination(const AnimatorState& state, const std::string& trigger) const;

    std::string start;
    std::map<std::string, std::string> triggers;
    std::map<std::string, AnimatorState> states;

    /// Tracks of objects that the figure lacks are left out instead of being an error.
    bool optional = false;
};

}  // namespace gridlash
