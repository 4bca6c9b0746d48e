#pragma once

#include "screens/end_panels/EndPanelAnimation.h"

namespace gridlash {

/// The lose panel's entry. Once the level has dimmed, it sets off the `TazePlayer` of the panel beside it.
class UI_LosePanelAnimation : public EndPanelAnimation {
public:
    static void Describe(Type<UI_LosePanelAnimation>& type);

    void SetValuesAndAnimate();

private:
    void JumpingTween(float progress) override;
};

}  // namespace gridlash
