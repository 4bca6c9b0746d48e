#pragma once

#include "engine/ui/Image.h"

namespace gridlash {

/// A lesson that slides in before a level and leaves at the press of its button.
class TutorialController : public Component {
public:
    static void Describe(Type<TutorialController>& type);

    void OnOkButtonPressed();

private:
    void OnCreate() override;
    void FadeBackgroundTween(float alpha) { backgroundImage->SetAlpha(alpha); }
    void PanelTween(float height);
    void DestroyPanel() { Owner().Destroy(); }

    Handle<Image> backgroundImage;
    Handle<Object> tutorialPanel;
};

/// Pops its object in once the tutorial around it has arrived.
class HostagesTutorialController : public Component {
private:
    void OnStart() override;
    void UpdatePanel(float scale) { Owner().SetLocalScale(Vec2(scale)); }
};

}  // namespace gridlash
