#pragma once

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace gridlash {
inline namespace OrvendelAdsManager {

/// Pops a picture advert in, then its button, and fades both out. It starts with everything hidden.
class InterstitialAppearAnimator : public Component {
public:
    static void Describe(Type<InterstitialAppearAnimator>& type);

    void AppearCanvas();
    void AppearButton();
    void DisappearPanel();
    void SetOnDisappearCompleteAction(Callback<> action) { onDisappearCompleteAction = std::move(action); }

    /// The scale at which the picture comes to rest.
    float finalCanvasScale = 1;

private:
    void OnCreate() override;

    void OnCanvasTween(float value);
    void OnButtonTween(float value);
    void OnDisappearPanelTween(float value);
    void OnDisappearComplete() { onDisappearCompleteAction(); }

    void SetCanvasAlpha(float alpha) { canvasGroup->alpha = alpha; }
    void SetCanvasScale(float scale) { adTransform->SetLocalScale(Vec2(scale)); }
    void SetButtonAlpha(float alpha);
    void SetButtonScale(float scale) { adButton->SetLocalScale(Vec2(scale)); }

    Handle<CanvasGroup> canvasGroup;
    Handle<Object> adButton;
    Handle<Image> adButtonImage;
    Handle<Label> adButtonText;
    Handle<Object> adTransform;
    Callback<> onDisappearCompleteAction;
};

}  // namespace OrvendelAdsManager
}  // namespace gridlash
