/*
 * Turns the arrow to its angle in OnStart; the sign is flipped because reflectAngle counts
 * clockwise, so 90 becomes -90.
 */
#include "gameplay/shots/BulletPathChanger.h"

namespace gridlash {

void BulletPathChanger::Describe(Type<BulletPathChanger>& type) {
    type.Field("reflectAngle", &BulletPathChanger::reflectAngle);
    type.Required("rotationPart", &BulletPathChanger::rotationPart);
    type.Field("exitPoint", &BulletPathChanger::exitPoint);
}

void BulletPathChanger::OnStart() {
    rotationPart->SetLocalRotation(-reflectAngle);
}

}  // namespace gridlash
