#pragma once

#include "engine/ui/RectTransform.h"

namespace gridlash {

/// How a claimed row leaves the list: it slides out and folds up while its trophy flies to the cabinet.
class UI_AchievmentElementAnimation : public Component {
public:
    static void Describe(Type<UI_AchievmentElementAnimation>& type);

    void SlideOffPanel();
    void SendTrophyOff(float time, float delay);
    void SendTrophyToCabinet() { SendTrophyOff(FlyingTime, FlyingDelay); }

private:
    void OnStart() override { elementHeight = PanelRT->Height(); }

    void SlidingTween(float x) { ScalableContentRT->SetAnchoredX(x); }
    void ScalingTween(float height) { PanelRT->SetHeight(height); }
    void TrophyTween(Vec2 position) { TrophyRT->SetPosition(position); }
    void DestroyPanel() { Owner().Destroy(); }
    void DestroyTrophy() { TrophyRT->Destroy(); }

    /// Seconds. The row must outlive the half second after which its trophy shows in the cabinet.
    float SlidingDelay = 0;
    float SlidingTime = 0.4f;
    float ScalingDelay = 0.5f;
    float ScalingTime = 0.2f;
    float FlyingDelay = 0;
    float FlyingTime = 0.5f;
    Handle<RectTransform> PanelRT;
    Handle<RectTransform> ScalableContentRT;
    Handle<Object> TrophyRT;
    float elementHeight = 0;
};

}  // namespace gridlash
