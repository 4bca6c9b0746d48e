/*
 * Keeps the one claimant of the screen, shared by all callers. A claim is refused while another
 * object holds it or the mediation service holds the game, and only the claimant can release it.
 */
#include "services/adverts/FullScreenAdverts.h"

#include "platform/AdvertMediation.h"

namespace gridlash {
namespace {

Handle<const Object> claimant;

}  // namespace

bool FullScreenAdverts::IsClaimed() {
    return claimant != nullptr;
}

bool FullScreenAdverts::IsUp() {
    return IsClaimed() || AdvertMediation::IsHoldingGame();
}

bool FullScreenAdverts::Claim(const Object& holder) {
    // Asked before IsUp, which would be true for the holder's own claim and refuse it.
    if (claimant == &holder) return true;
    if (IsUp()) return false;
    claimant = &holder;
    return true;
}

void FullScreenAdverts::Release(const Object& holder) {
    if (claimant == &holder) claimant = nullptr;
}

}  // namespace gridlash
