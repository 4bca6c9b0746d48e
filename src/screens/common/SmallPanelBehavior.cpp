/*
 * Pops a dialog in and out by tweening two values, the alpha of the backdrop and the scale of the
 * panel. Open and Close start the tweens, and whether the object is kept or destroyed is settled
 * when the closing scale tween completes. The panel is registered with BackManager from Open until
 * Close.
 */
#include "screens/common/SmallPanelBehavior.h"

#include "frame/audio/AudioController.h"

namespace gridlash {
namespace {

constexpr float darkness = 0.8f;

}  // namespace

void SmallPanelBehavior::Describe(Type<SmallPanelBehavior>& type) {
    type.Field("closeType", &SmallPanelBehavior::closeType);
    type.Required("backgroundImage", &SmallPanelBehavior::backgroundImage);
    type.Required("panelTransform", &SmallPanelBehavior::panelTransform);
    type.Operation("Open", &SmallPanelBehavior::Open);
    type.Operation("Close", &SmallPanelBehavior::Close);
    type.Operation("OnBackAction", &SmallPanelBehavior::OnBackAction);
}

void SmallPanelBehavior::OnStart() {
    OnDarkenTween(0);
    OnPoppingTween(0);
}

void SmallPanelBehavior::Open() {
    AudioController::instance()->Play("snd_button");
    Owner().SetActive(true);
    // A close that is still under way would switch the reopened panel off.
    StopTweens();
    StartTween({.to = darkness, .time = 0.2f}, &SmallPanelBehavior::OnDarkenTween);
    StartTween({.time = 0.3f, .ease = Ease::OutBack}, &SmallPanelBehavior::OnPoppingTween);
    BackManager::instance()->RegisterObject(this);
}

void SmallPanelBehavior::Close() {
    AudioController::instance()->Play("snd_button");
    // Done at the start of the close, not at its end, so the back key does not call Close again
    // during the 0.2 seconds of shrinking.
    BackManager::instance()->UnregisterObject(this);
    StartTween({.from = darkness, .to = 0, .time = 0.2f}, &SmallPanelBehavior::OnDarkenTween);
    StartTween({.from = 1, .to = 0, .time = 0.2f, .ease = Ease::InOutQuad},
               &SmallPanelBehavior::OnPoppingTween, {this, &SmallPanelBehavior::OnPanelPopOutCompleted});
}

void SmallPanelBehavior::OnPanelPopOutCompleted() {
    // Only a panel kept by Disable can be opened again; the default, Destroy, ends the object.
    if (closeType == CloseType::Disable) {
        Owner().SetActive(false);
    } else {
        Owner().Destroy();
    }
}

}  // namespace gridlash
