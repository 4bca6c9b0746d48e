/*
 * Times the banner in the level scene through the AdsController. It shows the banner a little
 * after the start, hides it when a world begins or a rating panel appears, and brings it back when
 * that panel is gone. The listeners are added and removed in pairs with enabling and disabling.
 */
#include "services/adverts/GameRoomBannerAds.h"

#include "frame/core/GameActions.h"
#include "screens/common/LoadingCanvasController.h"
#include "services/adverts/AdsController.h"
#include "services/rating/RateAppPanelController.h"

namespace gridlash {
namespace {

constexpr float bannerDelay = 1;

bool NoRatingAsked() {
    return Scene::Find<RateAppPanelController>() == nullptr;
}

}  // namespace

void GameRoomBannerAds::Describe(Type<GameRoomBannerAds>& type) {
    type.Field("GameRoomScene", &GameRoomBannerAds::GameRoomScene);
    type.Field("hideOnDisable", &GameRoomBannerAds::hideOnDisable);
}

void GameRoomBannerAds::OnEnable() {
    GameActions::RateAppPanelCreated.Add({this, &GameRoomBannerAds::OnRateAppPanelCreated});
    GameActions::OnWorldBegin.Add({this, &GameRoomBannerAds::HideBannerPlacement});
    LoadingCanvasController::OnSceneChange.Add({this, &GameRoomBannerAds::OnSceneChange});
}

void GameRoomBannerAds::OnDisable() {
    // False lets the banner outlive this component, so it stays up while the next level loads.
    if (hideOnDisable) HideBannerPlacement();
    GameActions::RateAppPanelCreated.Remove({this, &GameRoomBannerAds::OnRateAppPanelCreated});
    GameActions::OnWorldBegin.Remove({this, &GameRoomBannerAds::HideBannerPlacement});
    LoadingCanvasController::OnSceneChange.Remove({this, &GameRoomBannerAds::OnSceneChange});
}

void GameRoomBannerAds::OnStart() {
    StartRoutine(ShowBannerSoon());
}

Routine GameRoomBannerAds::ShowBannerSoon() {
    co_await Seconds(bannerDelay);
    AdsController::instance()->ShowBannerPlacement();
}

void GameRoomBannerAds::OnRateAppPanelCreated() {
    HideBannerPlacement();
    StartRoutine(ShowBannerAfterRating());
}

Routine GameRoomBannerAds::ShowBannerAfterRating() {
    // The panel announces itself while it is being made.
    co_await NextFrame();
    // By now the panel can be found. Asked in the same frame as the announcement, the search could
    // still miss it and bring the banner back over the panel.
    co_await Until(NoRatingAsked);
    AdsController::instance()->ShowBannerPlacement();
}

void GameRoomBannerAds::HideBannerPlacement() {
    AdsController::instance()->HideBannerPlacement();
}

void GameRoomBannerAds::OnSceneChange(const std::string& scene) {
    // Loading the same scene again is the next level and changes nothing. Going to another scene
    // sets the flag, and OnDisable then takes the banner down.
    if (scene != GameRoomScene.SceneName()) hideOnDisable = true;
}

}  // namespace gridlash
