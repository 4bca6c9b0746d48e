/*
 * Fills in the card that opens a world and animates its entry. InitializePanel sets the picture
 * and texts for a world id, while OnStart announces the world, which also makes GameRoomBannerAds
 * hide the banner. The animation is a component of its own: it runs three tweens side by side,
 * each driving a step method with a progress from 0 to 1. A third component moves its own
 * rectangle below the notch.
 */
#include "screens/picker/UI_WorldBegin.h"

#include "frame/core/GameActions.h"
#include "frame/language/LanguageController.h"
#include "frame/levels/GameModeDataManager.h"
#include "screens/common/NotchAdjustments.h"

namespace gridlash {
namespace {

// The card's tilt at progress 0. EntryStep turns it back to 0, so it is at -22.5 when progress is
// 0.5.
constexpr float entryAngle = -45;

}  // namespace

void UI_WorldBegin::Describe(Type<UI_WorldBegin>& type) {
    type.Required("worldImage", &UI_WorldBegin::worldImage);
    type.Field("worldImages", &UI_WorldBegin::worldImages);
    type.Required("worldIdText", &UI_WorldBegin::worldIdText);
    type.Required("worldNameText", &UI_WorldBegin::worldNameText);
    type.Operation("InitializePanel", &UI_WorldBegin::InitializePanel);
}

void UI_WorldBegin::OnStart() {
    GameActions::OnWorldBegin();
}

void UI_WorldBegin::InitializePanel(int worldId) {
    // World ids count from 1 and the images from 0, so world 3 takes worldImages[2]. An id outside
    // the list leaves the present picture.
    if (worldId >= 1 && worldId <= std::ssize(worldImages)) worldImage->sprite = worldImages[worldId - 1];

    const LanguageController& language = *LanguageController::instance();
    worldIdText->SetText(language.GetStringWithSpaces("WorldBegin_Level") + std::to_string(worldId));
    const WorldData* world =
        GameModeDataManager::instance()->GetGameModeData(GameMode::Standard)->GetWorld(worldId);
    // An id with no world data still gets its number shown above, but the name text is left alone.
    if (world) worldNameText->SetText(language.GetString(world->worldName));
}

void WorldBeginAnimation::Describe(Type<WorldBeginAnimation>& type) {
    type.Required("generalImage", &WorldBeginAnimation::generalImage);
    type.Field("generalAnimationTime", &WorldBeginAnimation::generalAnimationTime);
    type.Required("backgroundImage", &WorldBeginAnimation::backgroundImage);
    type.Field("backgroundStartColor", &WorldBeginAnimation::backgroundStartColor);
    type.Field("backgroundEndColor", &WorldBeginAnimation::backgroundEndColor);
    type.Required("gridImage", &WorldBeginAnimation::gridImage);
    type.Field("gridStartColor", &WorldBeginAnimation::gridStartColor);
    type.Field("gridEndColor", &WorldBeginAnimation::gridEndColor);
    type.Field("lightAnimationTime", &WorldBeginAnimation::lightAnimationTime);
    type.Field("lightDelay", &WorldBeginAnimation::lightDelay);
    type.Field("texts", &WorldBeginAnimation::texts);
    type.Field("textAnimationTime", &WorldBeginAnimation::textAnimationTime);
    type.Field("textAnimationDelay", &WorldBeginAnimation::textAnimationDelay);
}

void WorldBeginAnimation::OnStart() {
    // Has to be read before the first Run, because Run applies progress 0 at once and so moves the
    // card away from its place.
    destination = generalImage->AnchoredPosition();
    // An anchored position, not an offset from the destination: an image 800 wide and 600 high
    // starts at (800, -600).
    startPosition = {generalImage->Width(), -generalImage->Height()};
    // With the default times the card moves from 0 to 1 second, the light comes up from 0.5 to
    // 1.5, and the texts fade in from 1 to 1.5.
    Run(&WorldBeginAnimation::EntryStep, generalAnimationTime, 0);
    Run(&WorldBeginAnimation::LightStep, lightAnimationTime, lightDelay);
    Run(&WorldBeginAnimation::TextStep, textAnimationTime, textAnimationDelay);
}

// Applies the step at 0 before starting the tween, so that during the delay the card shows its
// starting look. Otherwise the texts, for one, would keep their earlier alpha until their turn
// came.
void WorldBeginAnimation::Run(void (WorldBeginAnimation::*step)(float), float time, float delay) {
    (this->*step)(0);
    StartTween({.time = time, .delay = delay, .ease = Ease::OutSine}, step);
}

void WorldBeginAnimation::EntryStep(float progress) {
    generalImage->SetAnchoredPosition(Lerp(startPosition, destination, progress));
    generalImage->Owner().SetLocalRotation(Lerp(entryAngle, 0.0f, progress));
}

void WorldBeginAnimation::LightStep(float progress) {
    backgroundImage->color = Lerp(backgroundStartColor, backgroundEndColor, progress);
    gridImage->color = Lerp(gridStartColor, gridEndColor, progress);
}

void WorldBeginAnimation::TextStep(float progress) {
    for (const auto& text : texts) text->SetAlpha(progress);
}

void WorldBeginNotchAdjustment::OnCreate() {
    MoveBelowNotch(Require<RectTransform>());
}

}  // namespace gridlash
