#pragma once

#include <optional>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/Codec.h"
#include "engine/core/Ease.h"

namespace gridlash {

/// A number, a vector or a colour, in a form that blends. A lone number fills all four places.
using Blendable = glm::vec4;

/// None for flags and for texts other than colours.
std::optional<Blendable> ToBlendable(const Json& value);

/// One value over time: `[[time, value], [time, value, ease], ...]`, or a bare value that never changes.
class Track {
public:
    struct Key {
        float time = 0;
        Json value;
        std::optional<Blendable> numbers;

        /// The way to this key; without one the value jumps on arrival.
        std::optional<Ease> ease;
    };

    /// Before the first key and after the last the nearest one holds. Needs keys that blend.
    Blendable Sample(float time) const;

    /// The value of the latest key reached.
    const Json& ValueAt(float time) const { return keys[LatestKey(time)].value; }

    const std::vector<Key>& Keys() const { return keys; }

    /// Throws unless every key is a number, a vector or a colour.
    void RequireBlendable() const;

    void Read(const Json& json, const ReadContext&);
    Json Write() const;

private:
    std::size_t LatestKey(float time) const;

    std::vector<Key> keys;
};

}  // namespace gridlash
