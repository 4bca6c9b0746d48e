/*
 * Starts the advert's animations through animator triggers and keeps one callback per direction,
 * to be run by the end operations that Describe registers.
 */
#include "services/cross_promotion/AdsAnimationsController.h"

namespace gridlash {

void AdsAnimationsController::Describe(Type<AdsAnimationsController>& type) {
    type.Field("apearAnimationTrigger", &AdsAnimationsController::apearAnimationTrigger);
    type.Field("disapearAnimationTrigger", &AdsAnimationsController::disapearAnimationTrigger);
    type.Operation("OnApearAnimationEnd", &AdsAnimationsController::OnApearAnimationEnd);
    type.Operation("OnDisapearAnimationEnd", &AdsAnimationsController::OnDisapearAnimationEnd);
}

// The callback is stored before the trigger is set, so it is in place whenever the end comes; a
// second call replaces it.
void AdsAnimationsController::PlayApearAnimation(Callback<> onEnd) {
    onApearAnimationEndCallback = std::move(onEnd);
    animator->SetTrigger(apearAnimationTrigger);
}

void AdsAnimationsController::PlayDisapearAnimation(Callback<> onEnd) {
    onDisapearAnimationEndCallback = std::move(onEnd);
    animator->SetTrigger(disapearAnimationTrigger);
}

void AdsAnimationsController::Rewind() {
    // Cleared first, so that an appear trigger still pending cannot start the animation again from
    // Hidden.
    animator->ResetTrigger(apearAnimationTrigger);
    animator->Play("Hidden");
}

}  // namespace gridlash
