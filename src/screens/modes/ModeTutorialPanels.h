#pragma once

#include "engine/scene/EventList.h"
#include "screens/common/FlyInPanel.h"

namespace gridlash {

/// Base of the announcements that leave it to the designer what their buttons do.
class ModeTutorialPanel : public FlyInPanel {
public:
    static void Describe(Type<ModeTutorialPanel>& type);

    void OnCloseButtonPressed() { OnCloseButtonPressedAction.Invoke(); }

private:
    EventList<> OnCloseButtonPressedAction;
};

/// Announces a mode about saving hostages.
class HostagesModeUnlockedPanelController : public ModeTutorialPanel {
public:
    static void Describe(Type<HostagesModeUnlockedPanelController>& type);

    void OnSaveHostagesButtonPressed() { OnSaveHostagesButtonPressedAction.Invoke(); }

private:
    EventList<> OnSaveHostagesButtonPressedAction;
};

/// Announces a killing-spree mode.
class KillingSpreeModeUnlockedPanelController : public ModeTutorialPanel {
public:
    static void Describe(Type<KillingSpreeModeUnlockedPanelController>& type);

    void OnSaveKillingSpreeButtonPressed() { OnSaveKillingSpreeButtonPressedAction.Invoke(); }

private:
    EventList<> OnSaveKillingSpreeButtonPressedAction;
};

}  // namespace gridlash
