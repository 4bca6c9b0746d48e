#include "engine/ui/EntryScales.h"

#include <algorithm>
#include <cmath>

namespace gridlash {

void EntryScales::Describe(Type<EntryScales>& type) {
    type.Field("smallest", &EntryScales::smallest);
    type.Field("largest", &EntryScales::largest);
    type.Field("everySizeBetween", &EntryScales::everySizeBetween);
}

bool EntryScales::PassesThrough(Vec2 scale) const {
    return !everySizeBetween && scale.x != smallest && scale.x != largest;
}

std::vector<float> EntryScales::Scales() const {
    if (!everySizeBetween) return {smallest, largest};
    // Pictures are made in steps of a factor of √2 in size; these steps are finer, so none is missed.
    const float finerStep = std::sqrt(std::sqrt(2.0f));
    std::vector<float> scales;
    for (float scale = smallest; scale <= largest * finerStep; scale *= finerStep) {
        if (scales.empty() || scales.back() < std::min(scale, largest))
            scales.push_back(std::min(scale, largest));
    }
    return scales;
}

}  // namespace gridlash
