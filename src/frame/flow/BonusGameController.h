#pragma once

#include "frame/flow/RoomController.h"

namespace gridlash {

class CoinsCounter;

/// Runs the bonus room: a single kick, and whatever coins it picks up are paid out.
class BonusGameController : public RoomController {
public:
    static void Describe(Type<BonusGameController>& type);

    void RequestEndLevel();
    void OnBackToMenu();
    void OnNextLevel();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    Routine Introduce();
    Routine Celebrate();

    Handle<CoinsCounter> coinsCounter;
    Template winPanelPrefab;
};

/// Hands the scene's counter to all the coins below it.
class CoinsContainer : public Component {
public:
    static void Describe(Type<CoinsContainer>& type);

private:
    void OnStart() override;

    Handle<CoinsCounter> coinsCounter;
};

}  // namespace gridlash
