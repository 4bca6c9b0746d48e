#pragma once

#include "engine/scene/Component.h"

namespace gridlash {

/// The pop-up that asks for a rating in the store. It counts its own showings.
class RateAppPanelController : public Component {
public:
    static void Describe(Type<RateAppPanelController>& type);

    void OnRateUsButtonPressed();
    void OnCancelButtonPressed();

    void AppearPanel();
    void DisappearPanel();

private:
    void OnCreate() override;
    void PanelScaleTween(float scale) { scalableContent->SetLocalScale(Vec2(scale)); }
    void OnDisappearPanelEnd() { Owner().Destroy(); }

    Handle<Object> scalableContent;
};

}  // namespace gridlash
