/*
 * Decides when a button can be pressed, by looking it up afresh on each call and comparing its
 * middle with that of the look before. Each failed look leaves its reason in `obstacle`, which the
 * caller can put into its error.
 */
#include "drive/TapAim.h"

#include "engine/scene/Scene.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/PointerTarget.h"

namespace gridlash {
namespace {

/// In pixels a frame; a button that merely bobs stays below it.
constexpr float calmSpeed = 2;

/// Empty when a press on its middle would reach it.
std::string ObstacleTo(const PointerTarget& button) {
    if (!button.IsPressable()) return "it is not interactable";
    const Vec2 center = button.GetRect().ScreenCenter();
    if (PointerRouter::ReceiverAt(center) == &button.Owner()) return {};
    const Object* hit = PointerRouter::HitTest(center);
    return hit ? "a press there lands on " + hit->Path() : "it is out of view";
}

}  // namespace

bool TapAim::Settle() {
    // Emptied first, so that a look that finds no pressable button makes the next one start over.
    const std::optional<Vec2> before = std::exchange(point, std::nullopt);
    const PointerTarget* button = FindPressable();
    if (!button) return false;
    point = button->GetRect().ScreenCenter();
    obstacle = "it keeps moving";
    return before && glm::distance(*before, *point) < calmSpeed;
}

const PointerTarget* TapAim::FindPressable() {
    obstacle = "there is no such button";
    // Counts matching buttons whether pressable or not, so index 1 stays the second one even while
    // the first is covered.
    int matches = 0;
    for (const PointerTarget* button : Scene::FindAll<PointerTarget>()) {
        if (button->Owner().Name() != target && !button->Calls(target)) continue;
        if (index && matches++ != *index) continue;
        obstacle = ObstacleTo(*button);
        if (obstacle.empty()) return button;
    }
    return nullptr;
}

}  // namespace gridlash
