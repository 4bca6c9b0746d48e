/*
 * Runs the launch as a single routine started from OnStart. It starts adverts and analytics, waits
 * a moment, creates the singletons, waits for the player data, and then asks for the cloud
 * sign-in, loads the cabinets' progress and opens the main menu. The sign-in answers through a
 * callback that the routine does not wait for, so the menu may open before receivedCloudCallback
 * is set.
 */
#include "frame/flow/LoadingSceneController.h"

#include "collections/achievements/AchievementsManager.h"
#include "collections/skins/SkinsManager.h"
#include "frame/audio/AudioController.h"
#include "frame/core/Globals.h"
#include "frame/language/LanguageController.h"
#include "frame/levels/GameModeDataManager.h"
#include "frame/levels/GameProgress.h"
#include "frame/profile/UserPreferences.h"
#include "platform/AnalyticsServices.h"
#include "platform/CloudGameService.h"
#include "platform/SecondAdvertSdk.h"
#include "screens/common/LoadingCanvasController.h"

namespace gridlash {

namespace {

constexpr float logoSeconds = 1;

}  // namespace

void LoadingSceneController::Describe(Type<LoadingSceneController>& type) {
    type.State("receivedCloudCallback", &LoadingSceneController::receivedCloudCallback);
    type.Field("ListOfCabinets", &LoadingSceneController::ListOfCabinets);
}

void LoadingSceneController::OnStart() {
    StartRoutine(Launch());
}

Routine LoadingSceneController::Launch() {
    SecondAdvertSdk::Initialize();
    DesignAnalytics::Initialize();

    // The profile is read during the wait, so the managers find it when they are created.
    UserPreferences::instance();
    co_await Seconds(logoSeconds);
    InitSingletons();

    // The routine is suspended until this finishes, so the sign-in, the cabinets' progress and the
    // menu all come after the player data step.
    co_await UserPreferences::instance()->InitializePlayerData();
    InitCloudGameService();
    LoadAssetsData();
    LoadingCanvasController::LoadScene("MainMenu");
}

void LoadingSceneController::InitSingletons() {
    Globals::instance();
    LanguageController::instance();
    SkinsManager::instance();
    AudioController::instance();
    GameModeDataManager::instance();
    GameProgress::instance();
    AchievementsManager::instance();
}

void LoadingSceneController::InitCloudGameService() {
    // The callback holds a Handle, not a bare pointer, because this component may be gone when the
    // answer arrives. The test guards only the flag: the achievements are initialized either way,
    // also after a failed sign-in.
    const auto onSignIn = [launch = Handle(this)](bool success) {
        Log::Info("Cloud game service sign-in: {}", success ? "True" : "False");
        if (launch) launch->receivedCloudCallback = true;
        AchievementsManager::instance()->Initialize();
    };
    Cloud().Initialize({.hidePopups = true, .debugLog = false});
    // The answer may come after this scene has gone, so it belongs to a manager.
    Cloud().SignIn({UserPreferences::instance(), onSignIn});
}

void LoadingSceneController::LoadAssetsData() {
    ListOfCabinets->LoadCabinetsProgress();
}

}  // namespace gridlash
