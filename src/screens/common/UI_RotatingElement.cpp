/*
 * Turns the element each frame by the z share of its direction, times speed and frame time.
 */
#include "screens/common/UI_RotatingElement.h"

#include <cmath>

namespace gridlash {

void UI_RotatingElement::Describe(Type<UI_RotatingElement>& type) {
    type.Field("rotationDirection", &UI_RotatingElement::rotationDirection);
    type.Field("rotationSpeed", &UI_RotatingElement::rotationSpeed);
}

void UI_RotatingElement::OnCreate() {
    // OnFrame reads three entries without checking, so a list of another length is refused here.
    if (rotationDirection.size() != 3)
        throw ContentError("{}: rotationDirection is not [x, y, z]", Owner().Path());
}

void UI_RotatingElement::OnFrame() {
    const float length = std::hypot(rotationDirection[0], rotationDirection[1], rotationDirection[2]);
    if (length == 0) return;
    // With [0, 3, 4] the length is 5 and the share 0.8, so a speed of 90 turns 72 degrees a
    // second.
    const float turn = rotationDirection[2] / length * rotationSpeed * Time::Delta();
    Owner().SetLocalRotation(std::fmod(Owner().LocalRotation() + turn, 360.0f));
}

}  // namespace gridlash
