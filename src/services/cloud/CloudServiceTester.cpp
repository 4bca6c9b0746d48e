/*
 * Connects the buttons of a test panel to the cloud service. Signing in and out, the saved games
 * list and the achievements screen go straight to Cloud(), while saving, loading and syncing go
 * through the game's own managers and so exercise the same objects the game uses. The only thing
 * shown on the panel is the login label; most other feedback goes to the log.
 */
#include "services/cloud/CloudServiceTester.h"

#include "collections/achievements/AchievementsManager.h"
#include "frame/profile/UserPreferences.h"
#include "platform/CloudGameService.h"

namespace gridlash {

namespace {

constexpr auto savedGamesTitle = "Vovuv";
constexpr int savedGamesShown = 3;

}  // namespace

void CloudServiceTester::Describe(Type<CloudServiceTester>& type) {
    type.Required("loginText", &CloudServiceTester::loginText);
    type.Operation("LoginOrLogout", &CloudServiceTester::LoginOrLogout);
    type.Operation("SaveGame", &CloudServiceTester::SaveGame);
    type.Operation("LoadGame", &CloudServiceTester::LoadGame);
    type.Operation("ShowSavedGames", &CloudServiceTester::ShowSavedGames);
    type.Operation("ShowAchivements", &CloudServiceTester::ShowAchivements);
    type.Operation("SyncWithCloudService", &CloudServiceTester::SyncWithCloudService);
    type.Operation("LogMessage", &CloudServiceTester::LogMessage);
}

void CloudServiceTester::OnStart() {
    ShowSignInState();
}

// The label names what the button will do next, not the current state: it reads "Logout" while the
// player is signed in.
void CloudServiceTester::ShowSignInState() {
    loginText->text = Cloud().IsSignedIn() ? "Logout" : "Login";
}

void CloudServiceTester::LoginOrLogout() {
    if (Cloud().IsSignedIn()) {
        LogMessage("Trying to logout...");
        Cloud().SignOut();
        // Signing out has no callback here, so the label is refreshed right after the call.
        // Signing in reports back through OnSignIn, and the label waits for that.
        ShowSignInState();
    } else {
        LogMessage("Trying to login...");
        Cloud().SignIn({this, &CloudServiceTester::OnSignIn});
    }
}

// After a failed sign-in the label is left as it was.
void CloudServiceTester::OnSignIn(bool success) {
    if (success) ShowSignInState();
}

void CloudServiceTester::SaveGame() {
    LogMessage("Trying to save...");
    UserPreferences::instance()->TestSave();
}

void CloudServiceTester::LoadGame() {
    LogMessage("Trying to load remote...");
    UserPreferences::instance()->LoadRemote();
}

void CloudServiceTester::ShowSavedGames() {
    // The list can only be looked at: creating and deleting are switched off, and the empty last
    // argument means that this class does not react to the outcome.
    Cloud().ShowSavedGames(savedGamesTitle, savedGamesShown, /*allowCreate=*/false, /*allowDelete=*/false,
                           {});
}

void CloudServiceTester::ShowAchivements() {
    LogMessage("Trying to show achivements UI...");
    const auto onClosed = [this](CloudStatus status) {
        LogMessage(fmt::format("[ACHIVEMENTS] UI callback with status: {}", NameOf(status)));
    };
    Cloud().ShowAchievements({this, onClosed});
}

void CloudServiceTester::SyncWithCloudService() {
    LogMessage("Trying to sync achievements...");
    AchievementsManager::instance()->SyncAchievementsWithCloud();
}

// The message is passed as an argument and not as the format, so braces inside it are not taken
// for placeholders.
void CloudServiceTester::LogMessage(const std::string& msg) const {
    Log::Info("[CloudServiceTester] {}", msg);
}

}  // namespace gridlash
