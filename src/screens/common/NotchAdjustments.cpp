/*
 * Shifts interface parts down when the screen's safe area is shorter than the screen itself. The
 * level picker and the logo adjust themselves on creation, while the game room waits for a call
 * that hands it the second rectangle.
 */
#include "screens/common/NotchAdjustments.h"

#include "screens/common/NotchFinder.h"

namespace gridlash {
namespace {

constexpr float logoYBelowNotch = -342;

}  // namespace

void MoveBelowNotch(RectTransform& rect) {
    // The move is relative, so each call adds to the last: a y of -50 becomes -140, and a second
    // call would make it -230. Call it once for each rectangle.
    if (NotchFinder::IsNotch()) rect.SetAnchoredY(rect.AnchoredPosition().y - NotchFinder::notchOffset);
}

void LevelPickerNotchAdjustment::Describe(Type<LevelPickerNotchAdjustment>& type) {
    type.Required("notchAdjustmentImage", &LevelPickerNotchAdjustment::notchAdjustmentImage);
}

void LevelPickerNotchAdjustment::OnCreate() {
    if (NotchFinder::IsNotch()) notchAdjustmentImage->SetActive(true);
    MoveBelowNotch(Require<RectTransform>());
}

void MainMenuLogoNotchAdjustment::OnCreate() {
    // Sets a fixed place, unlike MoveBelowNotch, so the logo's earlier y does not matter.
    if (NotchFinder::IsNotch()) Require<RectTransform>().SetAnchoredY(logoYBelowNotch);
}

void GameRoomUINotchAdjustment::Describe(Type<GameRoomUINotchAdjustment>& type) {
    type.Required("characterLifesRectTransform", &GameRoomUINotchAdjustment::characterLifesRectTransform);
    type.State("bulletsRectTransform", &GameRoomUINotchAdjustment::bulletsRectTransform);
    type.Operation("AdjustGameRoomToNotch", &GameRoomUINotchAdjustment::AdjustGameRoomToNotch);
}

void GameRoomUINotchAdjustment::AdjustGameRoomToNotch(Handle<RectTransform> bulletsUI) {
    bulletsRectTransform = bulletsUI;
    // Both rectangles move again on every call, so this is for one call per layout.
    MoveBelowNotch(*characterLifesRectTransform);
    MoveBelowNotch(*bulletsRectTransform);
}

}  // namespace gridlash
