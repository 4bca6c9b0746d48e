#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/Track.h"
#include "engine/core/Type.h"

namespace gridlash {

/// A named moment in a clip. Content writes `[time, name]`.
struct ClipEvent {
    void Read(const Json& json, const ReadContext&);
    Json Write() const { return Json::List{time, name}; }

    float time = 0;
    std::string name;
};

/// Tracks by the name of what they drive, and events.
struct Clip {
    static void Describe(Type<Clip>& type);

    /// Seconds; up to the last key or event unless `length` is given.
    float Length() const;

    /// Throws unless the events are in time order and within the length.
    void CheckEvents() const;

    std::optional<float> length;

    /// Seconds over which the pose before gives way to this clip.
    float fade = 0.1f;
    std::map<std::string, Track> tracks;
    std::vector<ClipEvent> events;
};

/// A place in a playing clip.
class Playhead {
public:
    void Start(const Clip& newClip, bool looping);

    /// Makes time available for `NextEvent` to move through.
    void Grant(float seconds) { unspent = seconds; }

    /// Moves to the next event within the granted time; without one, uses the time up and gives none.
    const ClipEvent* NextEvent();

    float Time() const { return time; }
    bool HasEnded() const { return !loop && time >= length && eventsPassed == clip->events.size(); }

    /// How far this clip has taken over from the pose before it, from 0 to 1.
    float Weight() const { return elapsed >= clip->fade ? 1 : elapsed / clip->fade; }

private:
    const Clip* clip = nullptr;
    float length = 0;
    bool loop = false;
    float time = 0;
    float elapsed = 0;
    float unspent = 0;
    std::size_t eventsPassed = 0;
};

}  // namespace gridlash
