/*
 * Sets up the main menu on arrival and answers its buttons. OnCreate sees to consent, the opening
 * advert and the run count; OnStart then starts the music, opens modes earned with stars, and may
 * open a level picker straight away. Meanwhile a routine builds hidden copies of what the buttons
 * open, so that their pictures can be made ahead. Static fields carry requests into the menu from
 * elsewhere, and outlive any one menu object.
 */
#include "screens/menu/MainMenuController.h"

#include "engine/core/Saturating.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "frame/audio/AudioController.h"
#include "frame/core/BackManager.h"
#include "frame/core/GameActions.h"
#include "frame/levels/GameModeDataManager.h"
#include "frame/levels/GameProgress.h"
#include "frame/levels/GameplayeHelper.h"
#include "frame/profile/UserPreferences.h"
#include "screens/common/LoadingCanvasController.h"
#include "screens/currency/MoneyPanelController.h"
#include "screens/menu/TopMenuBehaviour.h"
#include "screens/modes/GameModeButton.h"
#include "screens/modes/ModeThreshold.h"
#include "screens/picker/UI_LevelPicker.h"
#include "services/analytics/AnalyticsController.h"
#include "services/consent/RODO.h"
#include "services/house_ads/HouseAdsPlacement.h"

namespace gridlash {
namespace {

constexpr double gameRoomDelay = 3;

const GameModeData& StandardMode() {
    return *GameModeDataManager::instance()->GetGameModeData(GameMode::Standard);
}

/// One past the last level once they are all won.
int ReachedLevelId() {
    const LevelProgress* reached =
        GameProgress::instance()->GetProgress(GameMode::Standard).LastUnlockedLevel();
    // With no level unlocked this gives 0, which the callers treat like any other id.
    return reached ? reached->absoluteLevelId : 0;
}

}  // namespace

void MainMenuController::Describe(Type<MainMenuController>& type) {
    type.Required("levelPickerPrefab", &MainMenuController::levelPickerPrefab);
    type.Required("skinsMenuPrefab", &MainMenuController::skinsMenuPrefab);
    type.Required("gameModePanelPrefab", &MainMenuController::gameModePanelPrefab);
    type.Field("worldBeginPrefab", &MainMenuController::worldBeginPrefab);
    type.Required("achievmentsButton", &MainMenuController::achievmentsButton);
    type.Required("coinsForAdsButton", &MainMenuController::coinsForAdsButton);
    type.Field("gameModeButtons", &MainMenuController::gameModeButtons);
    type.State("hasToOpenPicker", &MainMenuController::hasToOpenPicker);
    type.State("modeUnlocked", &MainMenuController::modeUnlocked);
    type.State("showHomeAd", &MainMenuController::showHomeAd);
    type.Operation("OnPlayButtonPressed", &MainMenuController::OnPlayButtonPressed);
    type.Operation("OnLevelsButtonPressed", &MainMenuController::OnLevelsButtonPressed);
    type.Operation("OnGameModeButtonPressed", &MainMenuController::OnGameModeButtonPressed);
    type.Operation("GameModeButtonClicked", &MainMenuController::GameModeButtonClicked);
    type.Operation("OnSkinsMenuButtonPressed", &MainMenuController::OnSkinsMenuButtonPressed);
    type.Operation("IncrementGamesRuns", &MainMenuController::IncrementGamesRuns);
    type.Operation("PlayBackgroundMusic", &MainMenuController::PlayBackgroundMusic);
    type.Operation("GoToGameRoomDelayed", &MainMenuController::GoToGameRoomDelayed);
}

void MainMenuController::OnCreate() {
    moneyPanelController = Scene::Find<MoneyPanelController>();
    RODO::TryOpenRODOPanel();
    // The routine waits on its own, so the rest of the menu is set up without an answer about
    // consent.
    StartRoutine(ShowStartAdvertOnceConsented());
    IncrementGamesRuns();
}

Routine MainMenuController::ShowStartAdvertOnceConsented() {
    co_await Until(RODO::IsConsentStored);
    // The flag is static and cleared as it is read, so a menu created later in the same run asks
    // for no second advert.
    if (std::exchange(showHomeAd, false))
        HouseAdsPlacement::CreateAdAtPlacement(Placement::FULL_SCREEN_START);
}

void MainMenuController::OnStart() {
    PlayBackgroundMusic();
    // Runs before the picker is considered, because a mode that opens now takes precedence: the
    // picker stays shut and the menu, with its freshly opened button, remains in view.
    const bool modeJustOpened = UnlockEarnedModes();
    if (hasToOpenPicker && !modeJustOpened) {
        // The bonus room asks for the picker without naming a mode.
        OpenPicker(modeUnlocked == GameMode::Non ? GameMode::Standard : modeUnlocked);
    }
    HideExtrasFromNewcomers();
    StartRoutine(PrepareWhatTheButtonsOpen());
}

Routine MainMenuController::PrepareWhatTheButtonsOpen() {
    // What each button opens, and what the button does with it once it is made.
    struct Opening {
        Template opened;
        std::function<void(Object&)> then;
        /// The largest is built only while nothing covers the menu, rather than in the frames of a screen
        /// that was opened at once.
        bool large = false;
    };
    const auto openAsTheLevelsButtonDoes = [](Object& picker) {
        picker.Require<UI_LevelPicker>().InitializeLevelPicker(GameMode::Standard);
    };
    std::vector<Opening> openings{
        {gameModePanelPrefab}, {skinsMenuPrefab}, {levelPickerPrefab, openAsTheLevelsButtonDoes, true}};
    // Without a top bar in the scene there is no options template to take, and the other three are
    // prepared alone. When there is one, the options go first.
    if (const TopMenuBehaviour* topBar = Scene::Find<TopMenuBehaviour>())
        openings.insert(openings.begin(), {topBar->OptionsPrefab()});
    // One a frame, each is built below a hidden object, where its parts never come to life, dressed as it
    // will be shown, its pictures noted, and destroyed.
    const auto covered = [] { return BackManager::instance()->AnyOpen(); };
    for (const Opening& each : openings) {
        co_await NextFrame();
        // Only the level picker is marked large, and it stands last, so waiting here holds up none
        // of the smaller ones.
        if (each.large) co_await Until([&] { return !covered(); });
        Object& hidden = Object::Create("(what the menu opens, hidden)");
        // Has to come before the copy is created: a copy made under an active parent would come to
        // life and run its own start-up code.
        hidden.SetActive(false);
        whatTheButtonsOpen.Note([&] {
            Object& copy = each.opened.Create({.parent = &hidden});
            DressAll(copy);
            // The pictures depend on the contents, so the picker is filled with its levels before
            // Canvas::PrepareToShow looks at it.
            if (each.then) each.then(copy);
            Canvas::PrepareToShow(copy);
        });
        hidden.Destroy();
    }

    // Begun again now and then while the menu stands, as what it showed last makes room.
    constexpr int framesBetweenTries = 30;
    // Alternates between two states for as long as the routine lives: making pictures while the
    // menu is uncovered, and dropping them once something opens.
    for (;;) {
        co_await Until([&] { return !covered(); });
        // The count starts from 0 each time the menu is uncovered, so the first try comes at once
        // and the next at frames 30 and 60.
        for (int frame = 0; !covered(); ++frame) {
            if (frame % framesBetweenTries == 0) whatTheButtonsOpen.PrepareAhead();
            co_await NextFrame();
        }
        whatTheButtonsOpen.DropAhead();
    }
}

// OnCreate calls this, so the number goes up with each menu created, not just once per start of
// the program. It is saved before GameActions hears of the launch.
void MainMenuController::IncrementGamesRuns() {
    UserPreferences& preferences = *UserPreferences::instance();
    SaturatingIncrement(preferences.playerData.gameRuns);
    preferences.Save();
    GameActions::OnGameLaunch();
}

void MainMenuController::PlayBackgroundMusic() {
    AudioController& audio = *AudioController::instance();
    // Music that already plays is not restarted; the lines below only undo a filter or a lowered
    // volume left on it. The volume is left alone when the player has music switched off.
    if (!audio.IsBackgroundPlaying()) return audio.PlayBackgroundMusicInLoop(0);

    audio.ResetBackgroundLowPassFilter();
    if (Profile().music) audio.SetBackgroundVolume(1, 0);
}

bool MainMenuController::UnlockEarnedModes() {
    const int stars = GameProgress::instance()->AcquiredStarsCount();
    bool anyOpened = false;
    for (const auto& button : gameModeButtons) {
        if (button->gameMode == GameMode::Non) continue;

        GameModeProgress& progress = GameProgress::instance()->GetProgress(button->gameMode);
        const bool earned = stars >= StarsToUnlockMode(button->gameMode);
        // Has to be worked out before Unlock changes the progress. If a mode needs 30 stars, the
        // first visit with 30 makes both flags true, and later visits only the first, so the
        // opening is reported once.
        const bool opensNow = earned && !progress.IsUnlocked();
        if (opensNow) progress.Unlock();
        button->SetUnlocked(earned, opensNow);
        anyOpened = anyOpened || opensNow;
    }
    return anyOpened;
}

void MainMenuController::HideExtrasFromNewcomers() {
    // Ids 0 and 1 both count as a newcomer: nothing unlocked yet, or still at the first level.
    if (ReachedLevelId() > 1) return;
    achievmentsButton->SetActive(false);
    coinsForAdsButton->SetActive(false);
}

void MainMenuController::OnPlayButtonPressed() {
    AudioController::instance()->Play("snd_button");
    const LevelData* level = StandardMode().GetLevel(ReachedLevelId());
    // Once all levels are won the reached id belongs to no level, and the player gets the picker
    // instead of a game.
    if (!level) return OnLevelsButtonPressed();

    // The chosen mode and level must be in place before the room's scene is loaded.
    GameplayeHelper::InitializeGameData(GameMode::Standard, level);
    LoadingCanvasController::LoadScene("GameRoom");
}

void MainMenuController::OnGameModeButtonPressed(GameMode mode) {
    AudioController::instance()->Play("snd_button");
    OpenPicker(mode);
}

// Plays no click, so that OnStart can open the picker without a button having been pressed.
void MainMenuController::OpenPicker(GameMode mode) {
    levelPickerPrefab.Create<UI_LevelPicker>().InitializeLevelPicker(mode);
}

void MainMenuController::GameModeButtonClicked() {
    AudioController::instance()->Play("snd_button");
    gameModePanelPrefab.Create();
}

void MainMenuController::OnSkinsMenuButtonPressed() {
    AnalyticsController::OnSkinsButtonPressedInMainMenu();
    skinsMenuPrefab.Create();
}

int MainMenuController::GetLastUnlockedWorld() const {
    // When all levels are won no level matches the reached id, so the last world stands in, or 0
    // if the mode has no worlds.
    if (const LevelData* level = StandardMode().GetLevel(ReachedLevelId())) return level->worldId;
    const WorldData* last = StandardMode().GetLastWorld();
    return last ? last->worldId : 0;
}

// Unlike OnPlayButtonPressed, this chooses no level; the game data must have been set by the time
// the wait is over.
Routine MainMenuController::GoToGameRoomDelayed() {
    co_await Seconds(gameRoomDelay);
    LoadingCanvasController::LoadScene("GameRoom");
}

}  // namespace gridlash
