/*
 * Reads keyed values and samples them over time. ReadKey keeps each value both as JSON, for
 * ValueAt and Write, and as four numbers where it can blend, for Sample. After Read there is at
 * least one key and the times do not go down; LatestKey and Sample rely on both.
 */
#include "engine/animation/Track.h"

#include <algorithm>

namespace gridlash {
namespace {

Track::Key ReadKey(const Json& json) {
    const Json::List& parts = json.AsList();
    if (parts.size() != 2 && parts.size() != 3) {
        throw ContentError("expected [time, value] or [time, value, ease], found {:.60}", json.Dump());
    }
    Track::Key key{FromJson<float>(parts[0]), parts[1], ToBlendable(parts[1]), Ease::InOutSine};
    if (parts.size() == 3) {
        key.ease = parts[2] == Json("Step") ? std::nullopt : std::optional(FromJson<Ease>(parts[2]));
    }
    return key;
}

}  // namespace

std::optional<Blendable> ToBlendable(const Json& value) {
    if (value.IsNumber()) return Blendable(FromJson<float>(value));
    if (value.IsList()) return Blendable(FromJson<Vec2>(value), 0, 0);
    if (value.IsString()) {
        if (const auto color = Color::Parse(value.AsString())) {
            return Blendable(color->r, color->g, color->b, color->a);
        }
    }
    return std::nullopt;
}

void Track::Read(const Json& json, const ReadContext&) {
    keys.clear();
    // A bare vector such as [3, 4] is a list too, so only a list within the list marks keys.
    const bool hasKeys = json.IsList() && !json.AsList().empty() && json.AsList().front().IsList();
    if (!hasKeys) {
        keys.push_back({0, json, ToBlendable(json), std::nullopt});
        return;
    }
    for (const Json& entry : json.AsList()) keys.push_back(ReadKey(entry));
    if (!std::ranges::is_sorted(keys, {}, &Key::time)) throw ContentError("the keys are not in time order");
}

Json Track::Write() const {
    Json::List entries;
    for (const Key& key : keys) {
        entries.push_back(
            Json::List{key.time, key.value, std::string(key.ease ? NameOf(*key.ease) : "Step")});
    }
    return entries;
}

void Track::RequireBlendable() const {
    for (const Key& key : keys) {
        if (!key.numbers) {
            throw ContentError("expected a number, a vector or a colour, found {:.60}", key.value.Dump());
        }
    }
}

std::size_t Track::LatestKey(float time) const {
    std::size_t index = 0;
    while (index + 1 < keys.size() && keys[index + 1].time <= time) ++index;
    return index;
}

Blendable Track::Sample(float time) const {
    const std::size_t index = LatestKey(time);
    const Key& from = keys[index];
    if (time <= from.time || index + 1 == keys.size()) return *from.numbers;

    const Key& to = keys[index + 1];
    if (!to.ease) return *from.numbers;
    // LatestKey leaves time before the next key and the check above puts it after this one, so the
    // divisor is above 0. Between 10 at 0 s and 30 at 2 s, time 0.5 gives 0.25, and an ease that
    // keeps it there gives 15.
    const float fraction = (time - from.time) / (to.time - from.time);
    return LerpUnclamped(*from.numbers, *to.numbers, Eased(*to.ease, fraction));
}

}  // namespace gridlash
