#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "frame/core/BackManager.h"
#include "frame/core/GameActions.h"
#include "frame/core/Globals.h"
#include "frame/profile/PlayerCurrency.h"
#include "frame/profile/UserPreferences.h"
#include "platform/Settings.h"
#include "services/adverts/AdsController.h"
#include "services/adverts/WatchV4VCAdButton.h"
#include "support/GameTest.h"

namespace gridlash {
namespace {

class Adverts : public SceneTest {
protected:
    static AdsController& Ads() { return *AdsController::instance(); }

    // Raises the consent event, then lets a second pass so that what it sets off can finish before
    // the test goes on.
    void Consent() {
        Globals::instance()->OnRodoAccepted();
        Wait(1);
    }
};

/// Stands in for the gem button's view.
class GemOffer : public IWatchAdButton {
public:
    void UpdateVisible(bool visible) override { shown = visible; }
    Observable::Subject<>& OnButtonPressed() override { return pressed; }

    bool shown = false;
    Observable::Subject<> pressed;
};

// Counts the back presses that BackManager hands to it; the count stays 0 while something else
// takes them.
class BackCounter : public Component, public IBackAction {
public:
    void OnBackAction() override { ++presses; }

    int presses = 0;
};

// Runs the same attempts twice, first without consent and then with consent but with adverts set
// to none, so each barrier is tested by itself.
TEST_F(Adverts, NothingLoadsOrShowsWithoutConsentOrWhenSwitchedOff) {
    int watched = 0;
    GameActions::OnAdWatched.Add({this, [&watched] { ++watched; }});
    const auto tryAll = [this] {
        Ads().ShowBannerPlacement();
        Wait(2);
        Ads().ShowInterstitialAd();
        Ads().ShowRewardedAd();
    };
    tryAll();
    Settings::Load({"adverts=none"});
    Consent();
    tryAll();
    EXPECT_EQ(watched, 0);
    EXPECT_EQ(JournalCount("advert show"), 0);
}

TEST_F(Adverts, ConsentGivenAgainReconfiguresTheService) {
    Consent();
    Consent();
    Globals::instance()->OnRodoConsentWithhold();
    Play("expect AdsController.consentObtained false");
    Consent();
    // Three consents and one withdrawal leave three entries: one initialize, one reconfigure to
    // false and one to true. A repeated consent that changes nothing must not add another.
    EXPECT_EQ(JournalCount("advert-service initialize consent=true required=true geolocation=false"), 1);
    EXPECT_EQ(JournalCount("advert-service reconfigure consent=false"), 1);
    EXPECT_EQ(JournalCount("advert-service reconfigure consent=true"), 1);
}

TEST_F(Adverts, LocationNeedsThePermissionFromSdkLevel23) {
    // Level 22 counts as granted with no permission listed, while level 23 is refused until the
    // fine location permission is there.
    const std::pair<std::vector<std::string>, bool> cases[] = {
        {{"androidSdkLevel=22"}, true},
        {{"androidSdkLevel=23"}, false},
        {{"androidSdkLevel=23", "androidPermission=android.permission.ACCESS_FINE_LOCATION"}, true}};
    for (const auto& [settings, granted] : cases) {
        Settings::Load(settings);
        EXPECT_EQ(Ads().IsLocationGranted(), granted) << settings.back();
    }
}

TEST_F(Adverts, AFullScreenAdvertHoldsTheGameAcrossASceneChange) {
    Consent();
    int closed = 0;
    AdsController::OnInterstitialAdClosed.Register({this, [&closed] { ++closed; }});
    // A scale other than 1 shows that closing the advert restores the earlier value and doesn't
    // simply set 1.
    Time::SetScale(0.5f);
    Ads().ShowInterstitialAd();
    // Game time must still read this after the scene change and the one second wait, because the
    // advert stops it until it is closed.
    const double heldAt = Time::Now();
    Play("scene Empty\nwait 1\nuntil PlaceholderAdvert 0");
    EXPECT_EQ(Time::Now(), heldAt);
    EXPECT_FALSE(Ads().InterstitialAdLoaded());
    EXPECT_EQ(closed, 0);

    // Registered after the advert opened, yet the back press must close the advert and leave this
    // count at 0.
    auto& panelBehind = Object::Create("Panel").Add<BackCounter>();
    BackManager::instance()->RegisterObject(&panelBehind);
    Play("back\nwait 1");
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(panelBehind.presses, 0);
    EXPECT_EQ(Time::Scale(), 0.5f);
    EXPECT_TRUE(Ads().InterstitialAdLoaded());
}

TEST_F(Adverts, OnlyAVideoWatchedToTheEndPaysAGem) {
    Object& object = Object::Create("Gems");
    auto& view = object.Add<GemOffer>();
    // Wires the view field by hand, with the path "." read relative to the object that also holds
    // the GemOffer.
    object.Add<WatchV4VCAdButton>().FindField("watchAdButton").Read(Json("."), {&object});
    Wait(1);
    EXPECT_FALSE(view.shown);

    // It must survive being hidden with its screen.
    object.SetActive(false);
    object.SetActive(true);
    Consent();
    Wait(1);
    EXPECT_TRUE(view.shown);

    view.pressed.Rise();
    // Closed after about a second, the first video pays nothing and the gems stay at 30. The
    // second is left until its placeholder has gone by itself, which makes 31.
    Play("wait 1\ntap PlaceholderAdvert.Close\nwait 1");
    EXPECT_EQ(PlayerCurrency::Gems(), 30);
    view.pressed.Rise();
    Play("gone PlaceholderAdvert\nwait 0.1");
    EXPECT_EQ(PlayerCurrency::Gems(), 31);
}

TEST_F(Adverts, CoinPrizesRiseAndTheLastRepeats) {
    const Object& screen = Spawn(R"({"use": "Prefabs/UI/Kit/Screen", "children": [
        {"use": "Prefabs/UI/Adverts/CoinsForAdvertButton", "adsPrizes": [50, 150]}]})");
    Wait(0.1);
    EXPECT_FALSE(screen.GetInChildren<Button>()->IsPressable());
    Consent();

    // Two prizes are configured but three adverts are watched, so the third round must offer and
    // pay 150 again.
    for (const int prize : {50, 150, 150}) {
        EXPECT_EQ(screen.GetInChildren<Label>()->text, fmt::format("+{}", prize));
        const int before = PlayerCurrency::Money();
        Play("tap CoinsForAdsButtonController.OnButtonPressed");
        // Reads the file before the advert is closed: the prize has to be saved while the advert
        // is still on screen.
        EXPECT_EQ(UserPreferences::instance()->LoadFromFile().money - before, prize);
        Play("tap PlaceholderAdvert.Close");
    }
    EXPECT_EQ(UserPreferences::instance()->LoadFromFile().coinsAdsWatched, 3);
}

}  // namespace

}  // namespace gridlash
