/*
 * Finds the controls that a pointer could press at this moment, by asking the router who would
 * receive a press at the centre of each.
 */
#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/PointerTarget.h"
#include "engine/ui/RectTransform.h"

namespace gridlash {

/// The controls that a press on their middle would reach right now.
inline std::vector<PointerTarget*> ReachableButtons() {
    std::vector<PointerTarget*> buttons = Scene::FindAll<PointerTarget>();
    // A control covered by another may still be pressable in itself, but the router then names a
    // different receiver and it is dropped.
    std::erase_if(buttons, [](const PointerTarget* button) {
        return !button->IsPressable() ||
               PointerRouter::ReceiverAt(button->GetRect().ScreenCenter()) != &button->Owner();
    });
    return buttons;
}

inline bool CanPress(std::string_view typeAndOperation) {
    return std::ranges::any_of(ReachableButtons(),
                               [=](const PointerTarget* button) { return button->Calls(typeAndOperation); });
}

}  // namespace gridlash
