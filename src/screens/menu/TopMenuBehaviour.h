#pragma once

#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace gridlash {

/// The top bar: the player's coins, and the way to the options.
class TopMenuBehaviour : public Component {
public:
    static void Describe(Type<TopMenuBehaviour>& type);

    void OptionsButtonPressed();
    const Template& OptionsPrefab() const { return optionsPrefab; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void UpdateCoins();

    Handle<Button> OptionsButton;
    Template optionsPrefab;
    Handle<Label> CoinsText;
};

/// Opens the options from any button, without a sound.
class UI_OptionsButton : public Component {
public:
    static void Describe(Type<UI_OptionsButton>& type);

    void OpenOptionsPanel();

private:
    Template optionsPanelPrefab;
};

}  // namespace gridlash
