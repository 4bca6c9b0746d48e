#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace gridlash {

/// The scales that an object passes through as it comes in or lands, from `smallest` to `largest`. A
/// rehearsal (Canvas::PrepareToShow) prepares its pictures at these, whatever scale it has at the time.
class EntryScales : public Component {
public:
    static void Describe(Type<EntryScales>& type);

    /// The smallest first: what grows shows its small sizes first, and they are made first.
    std::vector<float> Scales() const;

    /// Whether, at `scale`, it is between the sizes prepared for it, which stand in for the rest.
    bool PassesThrough(Vec2 scale) const;

private:
    float smallest = 1;
    float largest = 1;
    /// Off: only the two ends are prepared, and the nearest of them stands in between.
    bool everySizeBetween = true;
};

}  // namespace gridlash
