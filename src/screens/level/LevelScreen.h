#pragma once

#include "engine/ui/Button.h"
#include "screens/level/UI_BulletsList.h"

namespace gridlash {

/// What the screen of any kind of level has: the shots row, a way out and a way to start again.
class LevelScreen : public Component {
public:
    static void Describe(Type<LevelScreen>& type);

    void OnRestart();
    void OnBackToMainMenu();

    UI_BulletsList& Bullets() const { return *bullets; }
    Handle<Button>& ExitButton() { return exitButton; }
    Handle<Button>& RestartButton() { return restartButton; }

protected:
    Handle<UI_BulletsList> bullets;

private:
    Handle<Button> exitButton;
    Handle<Button> restartButton;
};

}  // namespace gridlash
