#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"

namespace gridlash {

/// Lets its object react to an explosion that reaches a collider on it.
class Explodable : public Component {
public:
    static void Describe(Type<Explodable>& type);

    void OnExplosion(Vec2 explosionForce) { OnExplosionEvent.Invoke(explosionForce); }

private:
    using VectorEvent = EventList<Vec2>;

    VectorEvent OnExplosionEvent;
};

}  // namespace gridlash
