#pragma once

#include "engine/ui/Label.h"

namespace gridlash {

/// Shows how many opponents are out, and how many should be.
class UI_EnemiesKilledCount : public Component {
public:
    static void Describe(Type<UI_EnemiesKilledCount>& type);

    void SetTarget(int count);
    void SetCurrentCount(int count);
    void IncrementCurrentCount() { SetCurrentCount(current + 1); }

private:
    void Redraw();

    Handle<Label> countText;
    int current = 0;
    int target = 0;
};

}  // namespace gridlash
