#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"

namespace gridlash {

/// Says what happens to its object when a laser beam or an electric link touches it.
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
