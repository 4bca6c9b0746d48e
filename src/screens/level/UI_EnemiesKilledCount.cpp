/*
 * Holds a current count and a target, and writes both to a label whenever a setter changes either.
 */
#include "screens/level/UI_EnemiesKilledCount.h"

namespace gridlash {

void UI_EnemiesKilledCount::Describe(Type<UI_EnemiesKilledCount>& type) {
    type.Required("countText", &UI_EnemiesKilledCount::countText);
    type.Operation("SetTarget", &UI_EnemiesKilledCount::SetTarget);
    type.Operation("SetCurrentCount", &UI_EnemiesKilledCount::SetCurrentCount);
    type.Operation("IncrementCurrentCount", &UI_EnemiesKilledCount::IncrementCurrentCount);
}

void UI_EnemiesKilledCount::SetTarget(int count) {
    target = count;
    Redraw();
}

void UI_EnemiesKilledCount::SetCurrentCount(int count) {
    current = count;
    Redraw();
}

void UI_EnemiesKilledCount::Redraw() {
    // Neither number is clamped, so 3 of 5 reads "3/5" and a count past the target is shown as it
    // is.
    countText->SetText(fmt::format("{}/{}", current, target));
}

}  // namespace gridlash
