/*
 * Adds two things to the common end panel entry: SetValuesAndAnimate puts the starting values in
 * place and runs AnimateIN with a callback that sends TazePlayer to the owning object, and the
 * glow follows the progress of the jump.
 */
#include "screens/end_panels/UI_LosePanelAnimation.h"

namespace gridlash {

void UI_LosePanelAnimation::Describe(Type<UI_LosePanelAnimation>& type) {
    type.Extends<EndPanelAnimation>();
    type.Operation("SetValuesAndAnimate", &UI_LosePanelAnimation::SetValuesAndAnimate);
}

void UI_LosePanelAnimation::SetValuesAndAnimate() {
    SetStartingAnimationValues();
    AnimateIN({this, [this] { Owner().Send("TazePlayer"); }});
}

void UI_LosePanelAnimation::JumpingTween(float progress) {
    EndPanelAnimation::JumpingTween(progress);
    SetGlow(progress);
}

}  // namespace gridlash
