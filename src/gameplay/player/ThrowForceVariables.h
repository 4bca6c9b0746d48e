/*
 * Holds three tunable throw strengths and picks one by level size. They start out equal, so the
 * size makes no difference until a field is set.
 */
#pragma once

#include "engine/core/Type.h"
#include "frame/levels/LevelSize.h"

namespace gridlash {

/// A throw strength for each size of level.
struct ThrowForceVariables {
    static constexpr float defaultForce = 0.9375f;

    static void Describe(Type<ThrowForceVariables>& type) {
        type.Field("throwForceForSmallLevelSize", &ThrowForceVariables::throwForceForSmallLevelSize);
        type.Field("throwForceForMediumLevelSize", &ThrowForceVariables::throwForceForMediumLevelSize);
        type.Field("throwForceForLargeLevelSize", &ThrowForceVariables::throwForceForLargeLevelSize);
    }

    float GetForceForLevelSize(LevelSize size) const {
        if (size == LevelSize::Large) return throwForceForLargeLevelSize;
        // A size that is neither Large nor Medium gets the small-level force, so a new LevelSize
        // value would land here without a compile error.
        return size == LevelSize::Medium ? throwForceForMediumLevelSize : throwForceForSmallLevelSize;
    }

    float throwForceForSmallLevelSize = defaultForce;
    float throwForceForMediumLevelSize = defaultForce;
    float throwForceForLargeLevelSize = defaultForce;
};

}  // namespace gridlash
