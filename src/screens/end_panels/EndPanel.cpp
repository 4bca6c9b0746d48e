/*
 * Counts a finished game, requests the rating panel or else the home advert, and trades an
 * interstitial advert for a reward. StartRewardAdvert shows the advert and sets a flag; the
 * controller's closing event then reaches OnRewaredAdWatched, which calls the subclass's
 * GrantReward if the flag was set.
 */
#include "screens/end_panels/EndPanel.h"

#include "gameplay/player/CharacterRenderer.h"
#include "gameplay/player/CharacterSkin.h"
#include "screens/end_panels/EndPanelAnimation.h"
#include "screens/end_panels/GameEndPermissions.h"
#include "services/adverts/AdsController.h"

namespace gridlash {

void EndPanel::Describe(Type<EndPanel>& type) {
    type.Required("WatchAd", &EndPanel::WatchAd);
    type.State("requestedAdWatch", &EndPanel::requestedAdWatch);
}

void EndPanel::PrepareToShow(Rehearsed ending) {
    // Built under a hidden holder, its parts have not come to life and been given their words.
    DressAll(Owner());
    Owner().Require<EndPanelAnimation>().PrepareToShow(std::move(ending));
}

void EndPanel::OnCreate() {
    AdsController::OnInterstitialAdClosed.Register({this, &EndPanel::OnRewaredAdWatched});
    if (const auto* view = Scene::Find<CharacterRenderer>()) {
        characterSkin = view->Owner().GetInChildren<CharacterSkin>();
    }
    GameEndPermissions::IncreaseCompletedGames();
    // The second request is made only if the first returns false, so a player does not get both at
    // once.
    if (!GameEndPermissions::RequestRateAppPanel()) GameEndPermissions::RequestOrvendelHomeAd();
}

void EndPanel::OnDestroy() {
    AdsController::OnInterstitialAdClosed.Unregister({this, &EndPanel::OnRewaredAdWatched});
}

void EndPanel::OfferAdvert() {
    if (AdsController::instance()->InterstitialAdLoaded()) WatchAd->SetActive(true);
}

bool EndPanel::StartRewardAdvert() {
    AdsController& ads = *AdsController::instance();
    if (!ads.InterstitialAdLoaded()) return false;
    ads.ShowInterstitialAd();
    requestedAdWatch = true;
    return true;
}

void EndPanel::OnRewaredAdWatched() {
    // The event is shared by the whole program, so the flag tells this panel's own advert from
    // others. Clearing it in the same step keeps one advert from paying twice.
    if (std::exchange(requestedAdWatch, false)) GrantReward();
}

void EndPanel::SetPose(const std::string& animationName) {
    if (characterSkin) characterSkin->ResetSkinPose(animationName);
}

}  // namespace gridlash
