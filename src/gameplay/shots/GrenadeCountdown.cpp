/*
 * Places a number over its grenade on each late frame. SetConnections must come first: until then,
 * and once the grenade is gone, the handle is empty and the number is left as it is.
 */
#include "gameplay/shots/GrenadeCountdown.h"

#include <algorithm>
#include <cmath>

#include "gameplay/shots/GrenadeBehaviour.h"

namespace gridlash {
namespace {

constexpr int inFrontOfTheLevel = 1200;

}  // namespace

void GrenadeCountdown::Describe(Type<GrenadeCountdown>& type) {
    type.Field("offset", &GrenadeCountdown::offset);
}

void GrenadeCountdown::OnCreate() {
    text = Owner().GetInChildren<WorldText>();
    text->sortingOrder = inFrontOfTheLevel;
}

void GrenadeCountdown::SetConnections(GrenadeBehaviour& grenade) {
    grenadeController = &grenade;
    grenadeTransform = &grenade.Owner();
}

void GrenadeCountdown::OnLateFrame() {
    if (!grenadeController) return;
    Owner().SetPosition(grenadeTransform->DrawnMatrix().origin + offset);
    // Rounds up, so 2.1 seconds show as 3; the floor of 1 keeps 0 from appearing.
    const int secondsLeft = static_cast<int>(std::ceil(grenadeController->TimeLeftToExplode()));
    text->text = std::to_string(std::max(1, secondsLeft));
}

}  // namespace gridlash
