/*
 * Registers the buttons and events of the mode announcements, with each panel building on the
 * description of its base. A press does no more than invoke the matching EventList, so closing the
 * panel or going to a mode is left to the listeners on that list.
 */
#include "screens/modes/ModeTutorialPanels.h"

namespace gridlash {

void ModeTutorialPanel::Describe(Type<ModeTutorialPanel>& type) {
    type.Extends<FlyInPanel>();
    type.Field("OnCloseButtonPressedAction", &ModeTutorialPanel::OnCloseButtonPressedAction);
    type.Operation("OnCloseButtonPressed", &ModeTutorialPanel::OnCloseButtonPressed);
}

void HostagesModeUnlockedPanelController::Describe(Type<HostagesModeUnlockedPanelController>& type) {
    // The base already describes the close button, so just the second button is added here.
    type.Extends<ModeTutorialPanel>();
    type.Field("OnSaveHostagesButtonPressedAction",
               &HostagesModeUnlockedPanelController::OnSaveHostagesButtonPressedAction);
    type.Operation("OnSaveHostagesButtonPressed",
                   &HostagesModeUnlockedPanelController::OnSaveHostagesButtonPressed);
}

void KillingSpreeModeUnlockedPanelController::Describe(Type<KillingSpreeModeUnlockedPanelController>& type) {
    type.Extends<ModeTutorialPanel>();
    type.Field("OnSaveKillingSpreeButtonPressedAction",
               &KillingSpreeModeUnlockedPanelController::OnSaveKillingSpreeButtonPressedAction);
    type.Operation("OnSaveKillingSpreeButtonPressed",
                   &KillingSpreeModeUnlockedPanelController::OnSaveKillingSpreeButtonPressed);
}

}  // namespace gridlash
