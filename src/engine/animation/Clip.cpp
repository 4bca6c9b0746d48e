/*
 * Reads and checks clips and moves a playhead through them. A clip goes through CheckEvents before
 * it plays, because Playhead takes the events in list order. The player calls Start once, Grant
 * each frame, then NextEvent until it gives null, so one frame can report several events in turn.
 */
#include "engine/animation/Clip.h"

#include <algorithm>

namespace gridlash {

void ClipEvent::Read(const Json& json, const ReadContext&) {
    const Json::List& parts = json.AsList();
    if (parts.size() != 2) throw ContentError("expected [time, name], found {:.60}", json.Dump());
    time = FromJson<float>(parts[0]);
    name = parts[1].AsString();
}

void Clip::Describe(Type<Clip>& type) {
    type.Field("length", &Clip::length);
    type.Field("fade", &Clip::fade);
    type.Field("tracks", &Clip::tracks);
    type.Field("events", &Clip::events);
}

float Clip::Length() const {
    if (length) return *length;
    float end = events.empty() ? 0 : events.back().time;
    for (const auto& [name, track] : tracks) end = std::max(end, track.Keys().back().time);
    return end;
}

void Clip::CheckEvents() const {
    if (!std::ranges::is_sorted(events, {}, &ClipEvent::time)) {
        throw ContentError("the events are not in time order");
    }
    if (!events.empty() && (events.front().time < 0 || events.back().time > Length())) {
        throw ContentError("an event lies outside the clip");
    }
}

void Playhead::Start(const Clip& newClip, bool looping) {
    *this = {};
    clip = &newClip;
    length = newClip.Length();
    // A loop of length 0 would wrap for ever in NextEvent without using any time.
    loop = looping && length > 0;
}

const ClipEvent* Playhead::NextEvent() {
    while (unspent > 0) {
        const ClipEvent* event = eventsPassed < clip->events.size() ? &clip->events[eventsPassed] : nullptr;
        const float stop = event ? event->time : length;
        const bool reachesStop = stop - time <= unspent;
        // A clip that does not loop spends the whole grant at its end, so that its fade still goes
        // on: 0.3 granted at 0.9 of length 1 leaves time at 1 but adds 0.3 to elapsed.
        const float step = reachesStop && (event || loop) ? stop - time : unspent;
        time = reachesStop ? stop : time + step;
        elapsed += step;
        unspent -= step;

        if (reachesStop && event) {
            ++eventsPassed;
            return event;
        }
        if (reachesStop && loop) {
            time = 0;
            eventsPassed = 0;
        }
    }
    return nullptr;
}

}  // namespace gridlash
