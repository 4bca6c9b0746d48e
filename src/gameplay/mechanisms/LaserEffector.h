#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"

namespace gridlash {

/// Makes its object react to lasers and electric walls.
class LaserEffector : public Component {
public:
    static void Describe(Type<LaserEffector>& type);

    void OnLaserEnter(bool explosion);
    void DestroyObject();

private:
    EventList<> OnLaserEnterAction;
    EventList<> OnLaserExplosionAction;
};

}  // namespace gridlash
