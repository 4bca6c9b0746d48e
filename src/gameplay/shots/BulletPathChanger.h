#pragma once

#include "engine/scene/Component.h"

namespace gridlash {

/// A deflector: every ball that touches it, or anything below it, leaves the way its arrow points.
class BulletPathChanger : public Component {
public:
    static void Describe(Type<BulletPathChanger>& type);

    Vec2 GetReflectionNormal() const { return rotationPart->Up(); }

    /// Where balls set off from, if given. Without it one that comes from behind has the deflector in its
    /// way.
    Handle<Object> exitPoint;

private:
    void OnStart() override;

    /// Degrees clockwise from straight up.
    float reflectAngle = 0;
    Handle<Object> rotationPart;
};

}  // namespace gridlash
