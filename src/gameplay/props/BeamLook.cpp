/*
 * Fits a beam's pictures to its collider once, at creation, so a later change of the collider's
 * size does not show.
 */
#include "gameplay/props/BeamLook.h"

#include <algorithm>

#include "engine/physics/Collider.h"

namespace gridlash {

void BeamLook::Describe(Type<BeamLook>& type) {
    type.Needs<BoxCollider>();
    type.Required("picture", &BeamLook::picture);
    type.Field("trim", &BeamLook::trim);
}

void BeamLook::OnCreate() {
    const Vec2 size = Require<BoxCollider>().Size();
    const float length = std::max(size.x, size.y);
    picture->SetSize({length, std::min(size.x, size.y)});
    // A collider of 2 by 6 gets a picture of 6 by 2 turned by 90 degrees; a square one stays
    // unturned.
    picture->Owner().SetLocalRotation(size.y > size.x ? 90 : 0);
    if (trim) trim->SetSize({length, trim->Size().y});
}

}  // namespace gridlash
