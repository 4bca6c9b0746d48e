#pragma once

#include "engine/ui/Image.h"

namespace gridlash {

/// Base of the panels that fly in from below over a darkening background, and leave at the top.
class FlyInPanel : public Component {
public:
    static void Describe(Type<FlyInPanel>& type);

    void FadeOutBackground();
    /// Ends with the panel destroyed.
    void DisappearPanel();
    void DestroyPanel() { Owner().Destroy(); }

private:
    void OnCreate() override;
    void OnStart() override;
    void FadeBackgroundTween(float alpha) { backgroundImage->SetAlpha(alpha); }
    void PanelTween(float y);

    Handle<Image> backgroundImage;
    Handle<Object> tutorialPanel;
};

}  // namespace gridlash
