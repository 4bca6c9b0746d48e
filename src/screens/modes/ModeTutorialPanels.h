#pragma once

#include "engine/scene/EventList.h"
#include "engine/ui/Image.h"

namespace gridlash {

/// Base of the announcements that fly in from below and leave it to the designer what their buttons do.
class ModeTutorialPanel : public Component {
public:
    static void Describe(Type<ModeTutorialPanel>& type);

    void OnCloseButtonPressed() { OnCloseButtonPressedAction.Invoke(); }
    void FadeOutBackground();
    /// Flies out at the top, and is then destroyed.
    void DisappearPanel();
    void DestroyPanel() { Owner().Destroy(); }

private:
    void OnCreate() override;
    void FadeBackgroundTween(float alpha) { backgroundImage->SetAlpha(alpha); }
    void PanelTween(float y);

    Handle<Image> backgroundImage;
    Handle<Object> tutorialPanel;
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
