/*
 * Gathers reports in one set of variables and moves them into a second set in BeginFrame, so that
 * queries give the same answers throughout a frame. Neither set is locked, so reports, queries and
 * BeginFrame must not run at the same time.
 */
#include "engine/core/Input.h"

#include <bitset>
#include <deque>
#include <utility>

namespace gridlash::Input {
namespace {

struct ButtonChange {
    bool down;
    Vec2 position;
};

using Keys = std::bitset<8>;

Vec2 reportedPosition{0};
std::deque<ButtonChange> reportedChanges;
float reportedWheel = 0;
Keys reportedKeys;

Vec2 position{0};
bool held = false;
bool wasHeld = false;
bool claimed = false;
float wheel = 0;
Keys keys;

}  // namespace

Vec2 PointerPosition() {
    return position;
}
bool PointerHeld() {
    return held;
}
bool PointerWentDown() {
    return held && !wasHeld;
}
bool PointerWentUp() {
    return !held && wasHeld;
}
float Wheel() {
    return wheel;
}
bool KeyWentDown(Key key) {
    return keys[static_cast<std::size_t>(key)];
}
void ClaimPress() {
    claimed = true;
}
bool LevelPressBegan() {
    return PointerWentDown() && !claimed;
}
bool LevelPressEnded() {
    return PointerWentUp() && !claimed;
}

void ReportMove(Vec2 to) {
    reportedPosition = to;
}
void ReportButton(bool down) {
    // The position is stored with the change, since the pointer may have moved on before the
    // change is handled.
    reportedChanges.push_back({down, reportedPosition});
}
void ReportWheel(float notches) {
    reportedWheel += notches;
}
void ReportKey(Key key) {
    reportedKeys.set(static_cast<std::size_t>(key));
}

void BeginFrame() {
    // Must come before `held` changes, as the press and release edges are the difference between
    // the two.
    wasHeld = held;
    position = reportedPosition;
    if (!reportedChanges.empty()) {
        held = reportedChanges.front().down;
        position = reportedChanges.front().position;
        reportedChanges.pop_front();
    }
    // A claim outlasts the release, so LevelPressEnded stays false for it; the next press clears
    // it.
    if (PointerWentDown()) claimed = false;
    wheel = std::exchange(reportedWheel, 0.0f);
    keys = std::exchange(reportedKeys, {});
}

}  // namespace gridlash::Input
