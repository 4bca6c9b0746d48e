#pragma once

#include <vector>

#include "engine/render/PreparedPictures.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "frame/levels/GameMode.h"

namespace gridlash {

class GameModeButton;
class MoneyPanelController;

/// Runs the main menu: what happens when the player arrives, and the menu's buttons.
class MainMenuController : public Component {
public:
    static void Describe(Type<MainMenuController>& type);

    void OnPlayButtonPressed();
    void OnLevelsButtonPressed() { OnGameModeButtonPressed(GameMode::Standard); }
    void OnGameModeButtonPressed(GameMode mode);
    /// Opens the panel of all modes.
    void GameModeButtonClicked();
    void OnSkinsMenuButtonPressed();

    void IncrementGamesRuns();
    void PlayBackgroundMusic();
    /// Of the Standard mode.
    int GetLastUnlockedWorld() const;
    Routine GoToGameRoomDelayed();

    /// Whoever sends the player back to the menu sets these two, to have that mode's picker open.
    static inline bool hasToOpenPicker = false;
    static inline GameMode modeUnlocked = GameMode::Non;
    /// The opening house advert is still to come in this run.
    static inline bool showHomeAd = true;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override { whatTheButtonsOpen.DropAhead(); }
    /// Asked for once a run, as soon as the player has agreed to adverts.
    Routine ShowStartAdvertOnceConsented();
    /// Has the pictures of what the buttons open made while nothing covers the menu, behind what the frames
    /// need, and drops those that nothing shows once something does.
    Routine PrepareWhatTheButtonsOpen();

    /// True when a mode has been opened just now.
    bool UnlockEarnedModes();
    void HideExtrasFromNewcomers();
    void OpenPicker(GameMode mode);

    Template levelPickerPrefab;
    Template skinsMenuPrefab;
    Template gameModePanelPrefab;
    Template worldBeginPrefab;
    PreparedPictures whatTheButtonsOpen;
    Handle<Object> achievmentsButton;
    Handle<Object> coinsForAdsButton;
    std::vector<Handle<GameModeButton>> gameModeButtons;
    Handle<MoneyPanelController> moneyPanelController;
};

}  // namespace gridlash
