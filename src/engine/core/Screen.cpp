/*
 * Keeps the screen's size and the height of its notch, from which Aspect and SafeArea are worked
 * out at each call.
 */
#include "engine/core/Screen.h"

namespace gridlash::Screen {
namespace {

Vec2 screenSize{540, 960};
float notchHeight = 0;

}  // namespace

Vec2 Size() {
    return screenSize;
}
float Aspect() {
    return screenSize.x / screenSize.y;
}
Rect SafeArea() {
    // With y up, the notch comes off the top edge.
    return {Vec2(0), screenSize - Vec2(0, notchHeight)};
}
void Resize(Vec2 size) {
    // At least one pixel each way keeps Aspect from dividing by zero.
    screenSize = glm::max(size, Vec2(1));
}
void SetNotch(float height) {
    notchHeight = height;
}

}  // namespace gridlash::Screen
