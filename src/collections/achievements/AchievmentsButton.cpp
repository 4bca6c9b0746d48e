/*
 * Shows the completed count on a button, or a turning spinner while the records are still loading.
 * OnStart picks between the two from the manager's achievementsLoaded flag. The spinner gives way
 * to the count either through the manager's signal or through the spinner routine, which checks
 * the flag after each frame. Both routes end in RefreshButtonOnAchievementsLoaded, and
 * rotateSpinner is the shared switch that ends the routine.
 */
#include "collections/achievements/AchievmentsButton.h"

#include "collections/achievements/AchievementsManager.h"
#include "collections/achievements/UI_AchievementPanelController.h"
#include "engine/core/Time.h"

namespace gridlash {

namespace {

// Scaled by the frame time, so the speed does not depend on the frame rate; a full turn takes 36
// seconds.
constexpr float spinnerDegreesPerSecond = 10;

}  // namespace

void AchievmentsButton::Describe(Type<AchievmentsButton>& type) {
    type.Required("achievementPanelPrefab", &AchievmentsButton::achievementPanelPrefab);
    type.Required("AchievmentsCountText", &AchievmentsButton::AchievmentsCountText);
    type.Required("spinner", &AchievmentsButton::spinner);
    type.State("rotateSpinner", &AchievmentsButton::rotateSpinner);
    type.Operation("OnButtonPressed", &AchievmentsButton::OnButtonPressed);
    type.Operation("RefreshButtonOnAchievementsLoaded",
                   &AchievmentsButton::RefreshButtonOnAchievementsLoaded);
    type.Operation("ShowSpinnerAndHideNumbers", &AchievmentsButton::ShowSpinnerAndHideNumbers);
    type.Operation("HideSpinnerAndShowNumbers", &AchievmentsButton::HideSpinnerAndShowNumbers);
}

void AchievmentsButton::OnEnable() {
    AchievementsManager::instance()->OnAchivementUnlock.Add({this, &AchievmentsButton::RefreshButton});
    // OnDisable stops the routine but leaves rotateSpinner set, so a button disabled while loading
    // picks up its spinner here. The routine also notices a load that finished meanwhile.
    if (rotateSpinner) StartRoutine(RotateSpinner());
    ShowCount();
}

void AchievmentsButton::OnStart() {
    AchievementsManager& manager = *AchievementsManager::instance();
    if (manager.achievementsLoaded) {
        ShowCount();
    } else {
        ShowSpinnerAndHideNumbers();
        manager.OnAchievementsLoadedFromCloud.Add(
            {this, &AchievmentsButton::RefreshButtonOnAchievementsLoaded});
    }
}

void AchievmentsButton::OnDisable() {
    StopAllRoutines();
    AchievementsManager& manager = *AchievementsManager::instance();
    manager.OnAchivementUnlock.Remove({this, &AchievmentsButton::RefreshButton});
    manager.OnAchievementsLoadedFromCloud.Remove(
        {this, &AchievmentsButton::RefreshButtonOnAchievementsLoaded});
}

void AchievmentsButton::OnButtonPressed() {
    achievementPanelPrefab.Create<UI_AchievementPanelController>().Initialize();
}

void AchievmentsButton::RefreshButton(const AchievementSaveData&, const AchievementDefinition&) {
    ShowCount();
}

void AchievmentsButton::RefreshButtonOnAchievementsLoaded() {
    // The spinner routine calls this after every frame, so it has to do nothing until the records
    // are there.
    if (!AchievementsManager::instance()->achievementsLoaded) return;
    HideSpinnerAndShowNumbers();
    ShowCount();
}

void AchievmentsButton::ShowCount() {
    const AchievementsManager& manager = *AchievementsManager::instance();
    // With 3 completed out of 75 records this reads "3/75". Both numbers come from the manager's
    // records, not from the definitions.
    AchievmentsCountText->text =
        fmt::format("{}/{}", manager.GetUnlockedAchievementsCount(), manager.GetTotalAchievementsCount());
}

void AchievmentsButton::ShowSpinnerAndHideNumbers() {
    spinner->Owner().SetActive(true);
    AchievmentsCountText->Owner().SetActive(false);
    // Must be set before the routine starts, since its loop tests the flag first and would end at
    // once.
    rotateSpinner = true;
    StartRoutine(RotateSpinner());
}

void AchievmentsButton::HideSpinnerAndShowNumbers() {
    // Stops the routine indirectly: its loop sees the cleared flag at the next test and finishes.
    rotateSpinner = false;
    spinner->Owner().SetActive(false);
    AchievmentsCountText->Owner().SetActive(true);
}

Routine AchievmentsButton::RotateSpinner() {
    while (rotateSpinner) {
        spinner->Owner().Rotate(spinnerDegreesPerSecond * Time::Delta());
        co_await NextFrame();
        // Without a sign-in the records load unannounced.
        RefreshButtonOnAchievementsLoaded();
    }
}

}  // namespace gridlash
