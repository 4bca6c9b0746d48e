/*
 * Runs the panel of a won level, with the number of stars choosing the pose, the picture, the
 * parts and the buttons. PictureOf and PartsShownBy hold those choices for both PrepareToShow,
 * which rehearses them on the hidden panel, and Initialize, which applies them and starts the
 * entry animation. The buttons raise GameActions events after giving a due advert its chance. A
 * reward advert leads instead to GrantReward, which removes this panel and announces the three
 * stars.
 */
#include "screens/end_panels/UI_WinPanel.h"

#include <array>

#include "engine/ui/Canvas.h"
#include "frame/audio/AudioController.h"
#include "frame/core/GameActions.h"
#include "frame/language/LanguageController.h"
#include "frame/levels/LevelData.h"
#include "screens/end_panels/EndPanelsFactory.h"
#include "screens/end_panels/GameEndPermissions.h"
#include "screens/end_panels/UI_WinPanelAnimation.h"

namespace gridlash {
namespace {

constexpr const char* winPose = "win_1_2_stars";
constexpr const char* perfectWinPose = "win_3_stars";

}  // namespace

void UI_WinPanel::Describe(Type<UI_WinPanel>& type) {
    type.Extends<EndPanel>();
    type.Required("PanelAnimator", &UI_WinPanel::PanelAnimator);
    type.Required("CoinsAmount", &UI_WinPanel::CoinsAmount);
    type.Field("coinsCount", &UI_WinPanel::coinsCount);
    type.Required("WinPanelImage", &UI_WinPanel::WinPanelImage);
    type.Field("Panel1Star", &UI_WinPanel::Panel1Star);
    type.Field("Panel2Star", &UI_WinPanel::Panel2Star);
    type.Field("Panel3Star", &UI_WinPanel::Panel3Star);
    type.Field("GoodVuvuzelas", &UI_WinPanel::GoodVuvuzelas);
    type.Field("WeakVuvuzelas", &UI_WinPanel::WeakVuvuzelas);
    type.Field("UpperButtons", &UI_WinPanel::UpperButtons);
    type.Field("BigContinue", &UI_WinPanel::BigContinue);
    type.Field("Star1Outcome", &UI_WinPanel::Star1Outcome);
    type.Field("Star2Outcome", &UI_WinPanel::Star2Outcome);
    type.Field("Star3Outcome", &UI_WinPanel::Star3Outcome);
    type.Operation("NextButtonPressed", &UI_WinPanel::NextButtonPressed);
    type.Operation("RestartButtonPressed", &UI_WinPanel::RestartButtonPressed);
    type.Operation("RequestThreeStars", &UI_WinPanel::RequestThreeStars);
}

void UI_WinPanel::PrepareToShow(int stars) {
    // What is left off comes from two places: the animator names the wheels, stars and confetti it
    // will not use, and the loop below adds this panel's own hidden parts.
    Rehearsed ending{.leftOff = PanelAnimator->PartsLeftOffBy(stars),
                     .animations = {stars == maxLevelStars ? perfectWinPose : winPose},
                     .pictures = {{&*WinPanelImage, PictureOf(stars)}}};
    for (const auto& [part, shown] : PartsShownBy(stars)) {
        if (!shown) ending.leftOff.push_back(part);
    }
    EndPanel::PrepareToShow(std::move(ending));
}

// One star takes index 0, three stars index 2; at() throws for any count outside 1 to 3. The array
// holds pointers to the members, so the returned reference outlives the temporary array, as it
// would not if the sprites were copied into it.
const Sprite& UI_WinPanel::PictureOf(int stars) const {
    return *std::array{&Panel1Star, &Panel2Star, &Panel3Star}.at(stars - 1);
}

// Two stars, for example, show Star2Outcome, GoodVuvuzelas and UpperButtons and hide the other
// four. BigContinue and UpperButtons exclude each other, so exactly one of them is on.
std::vector<std::pair<Object*, bool>> UI_WinPanel::PartsShownBy(int stars) const {
    const bool perfect = stars == maxLevelStars;
    return {{&*Star1Outcome, stars == 1},  {&*Star2Outcome, stars == 2},  {&*Star3Outcome, stars == 3},
            {&*WeakVuvuzelas, stars == 1}, {&*GoodVuvuzelas, stars != 1}, {&*BigContinue, perfect},
            {&*UpperButtons, !perfect}};
}

void UI_WinPanel::Initialize(int stars, int moneyGain) {
    const bool perfect = stars == maxLevelStars;
    SetPose(perfect ? perfectWinPose : winPose);

    WinPanelImage->sprite = PictureOf(stars);
    for (const auto& [part, shown] : PartsShownBy(stars)) part->SetActive(shown);
    // A perfect win has no missing stars left to earn by an advert.
    if (!perfect) OfferAdvert();

    PanelAnimator->SetValuesAndAnimate(stars);
    CoinsAmount->SetText(fmt::format("+{}", moneyGain));
    // Known only now: lettered beside the frames before the coins come in.
    Canvas::PrepareToShow(CoinsAmount->Owner());
}

void UI_WinPanel::NextButtonPressed() {
    AudioController::instance()->Play("snd_button");
    GameEndPermissions::RequestAd(true);
    GameActions::OnPlayNext.Rise();
}

void UI_WinPanel::RestartButtonPressed() {
    AudioController::instance()->Play("snd_button");
    GameEndPermissions::RequestAd(true);
    GameActions::OnRestartLevel.Rise();
}

void UI_WinPanel::RequestThreeStars() {
    // The panel that the advert earns opens as soon as it closes.
    auto* factory = Scene::Find<EndPanelsFactory>();
    // The order matters: nothing is prepared unless the advert has started, and a scene without a
    // factory still gets the advert, only without the preparation.
    if (StartRewardAdvert() && factory) factory->PrepareWinPanel(maxLevelStars);
}

// Nothing after Destroy touches a member of this panel, and additions should keep to that. The
// event comes last, once this panel has been told to go.
void UI_WinPanel::GrantReward() {
    Owner().Destroy();
    GameActions::OnThreeStarsBought.Rise();
}

void UI_WinDescription::Describe(Type<UI_WinDescription>& type) {
    type.Required("descriptionText", &UI_WinDescription::descriptionText);
    type.Operation("SetWinDescription", &UI_WinDescription::SetWinDescription);
}

void UI_WinDescription::SetWinDescription(int stars) {
    // The count becomes part of the key, so two stars look up WinPanel_Stars2; each count passed
    // in needs its own translation.
    const std::string key = "WinPanel_Stars" + std::to_string(stars);
    descriptionText->SetText(LanguageController::instance()->GetStringWithSpaces(key));
}

}  // namespace gridlash
