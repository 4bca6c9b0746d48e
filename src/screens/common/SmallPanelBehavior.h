#pragma once

#include "engine/ui/Image.h"
#include "frame/core/BackManager.h"

namespace gridlash {

/// A little dialog that dims the screen behind it and answers the back key.
class SmallPanelBehavior : public Component, public IBackAction {
public:
    /// What becomes of the object once it has closed.
    enum class CloseType { Destroy, Disable };

    static void Describe(Type<SmallPanelBehavior>& type);

    void Open();
    void Close();
    void OnBackAction() override { Close(); }

private:
    void OnStart() override;
    void OnDarkenTween(float alpha) { backgroundImage->SetAlpha(alpha); }
    void OnPoppingTween(float size) { panelTransform->SetLocalScale(Vec2(size)); }
    void OnPanelPopOutCompleted();

    CloseType closeType = CloseType::Destroy;
    Handle<Image> backgroundImage;
    Handle<Object> panelTransform;
};

}  // namespace gridlash
