/*
 * Sends a laser hit to exactly one of two event lists, picked by the explosion flag. Destroying
 * the owner is an operation of its own, which a hit does not trigger by itself.
 */
#include "gameplay/mechanisms/LaserEffector.h"

namespace gridlash {

void LaserEffector::Describe(Type<LaserEffector>& type) {
    type.Field("OnLaserEnterAction", &LaserEffector::OnLaserEnterAction);
    type.Field("OnLaserExplosionAction", &LaserEffector::OnLaserExplosionAction);
    type.Operation("OnLaserEnter", &LaserEffector::OnLaserEnter);
    type.Operation("DestroyObject", &LaserEffector::DestroyObject);
}

void LaserEffector::OnLaserEnter(bool explosion) {
    (explosion ? OnLaserExplosionAction : OnLaserEnterAction).Invoke();
}

void LaserEffector::DestroyObject() {
    Owner().Destroy();
}

}  // namespace gridlash
