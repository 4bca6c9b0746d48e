/*
 * Two buttons that create the wardrobe panel, one for levels and one for the main menu. The level
 * button also shows how many skins are owned, redrawn when the unlock signal is raised, and slides
 * aside at the first input signal. The menu button keeps no such state and picks its panel by path
 * when pressed.
 */
#include "collections/skins/SkinsButton.h"

#include "collections/skins/SkinsManager.h"
#include "frame/audio/AudioController.h"
#include "frame/core/GameActions.h"
#include "frame/profile/UserPreferences.h"
#include "screens/common/NotchFinder.h"
#include "screens/common/UI_SquishingTransform.h"
#include "services/analytics/AnalyticsController.h"

namespace gridlash {
namespace {

// InQuad starts slowly: after 0.1 of the 0.2 seconds the button has moved 400 * 0.25 = 100 units.
constexpr Tween<> slideAway{.from = 0, .to = 400, .time = 0.2f, .ease = Ease::InQuad};
constexpr auto panelPath = "Prefabs/UI/SkinsPanel/SkinsPanel";
constexpr auto notchedPanelPath = "Prefabs/UI/SkinsPanel/SkinsPanelNotchAdjusted";

}  // namespace

void SkinsButton::Describe(Type<SkinsButton>& type) {
    type.Required("buttonTransform", &SkinsButton::buttonTransform);
    type.Required("skinsMenuPrefab", &SkinsButton::skinsMenuPrefab);
    type.Required("SkinsCountText", &SkinsButton::SkinsCountText);
    type.State("hiddenInLevel", &SkinsButton::hiddenInLevel);
    type.Operation("OnButtonPressed", &SkinsButton::OnButtonPressed);
    type.Operation("ShakeButton", &SkinsButton::ShakeButton);
}

void SkinsButton::OnEnable() {
    GameActions::OnInput.Add({this, &SkinsButton::SlideAway});
}

void SkinsButton::OnStart() {
    GameActions::OnSkinUnlocked.Add({this, &SkinsButton::OnSkinUnlocked});
    // Skins unlocked before the signal was hooked up are counted here.
    RefreshCounter();
}

void SkinsButton::OnDisable() {
    GameActions::OnInput.Remove({this, &SkinsButton::SlideAway});
    GameActions::OnSkinUnlocked.Remove({this, &SkinsButton::OnSkinUnlocked});
}

void SkinsButton::RefreshCounter() {
    // UnlockSkin lists the id before it raises the signal, so the count read here already includes
    // the new skin.
    const std::size_t obtained = Profile().unlockedSkinsIds.size();
    SkinsCountText->SetText(fmt::format("{}/{}", obtained, SkinsManager::instance()->skins.size()));
}

void SkinsButton::SlideAway() {
    // Input can be signalled many times, but the exchange lets only the first start the tween; a
    // restart would throw the button back to 0.
    if (!std::exchange(hiddenInLevel, true)) StartTween(slideAway, &SkinsButton::HidingTween);
}

void SkinsButton::ShakeButton() {
    Require<UI_SquishingTransform>().StartSquishing();
}

void SkinsButton::OnButtonPressed() {
    AudioController::instance()->Play("snd_button");
    AnalyticsController::OnSkinsButtonPressedInGameRoom();
    skinsMenuPrefab.Create();
}

void SkinsButtonMainMenu::Describe(Type<SkinsButtonMainMenu>& type) {
    type.Field("skinsCount", &SkinsButtonMainMenu::skinsCount);
    type.Operation("OnSkinsButtonPressed", &SkinsButtonMainMenu::OnSkinsButtonPressed);
    type.Operation("SetSkinsCounter", &SkinsButtonMainMenu::SetSkinsCounter);
}

void SkinsButtonMainMenu::OnSkinsButtonPressed() {
    AudioController::instance()->Play("snd_button");
    Template(NotchFinder::IsNotch() ? notchedPanelPath : panelPath).Create();
}

}  // namespace gridlash
