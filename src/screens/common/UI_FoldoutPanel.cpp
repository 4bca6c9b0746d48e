/*
 * Drives the panel's size from one number, foldProgress, where 0 is folded and 1 is unfolded. A
 * fold or unfold tweens that number from its present value, and SetFold stores each step and
 * derives the size from it.
 */
#include "screens/common/UI_FoldoutPanel.h"

namespace gridlash {

void UI_FoldoutPanel::Describe(Type<UI_FoldoutPanel>& type) {
    type.Field("UnfoldedPanelSize", &UI_FoldoutPanel::UnfoldedPanelSize);
    type.Field("FoldedPanelSize", &UI_FoldoutPanel::FoldedPanelSize);
    type.Field("animationTime", &UI_FoldoutPanel::animationTime);
    type.Required("foldRectTransform", &UI_FoldoutPanel::foldRectTransform);
    type.State("foldProgress", &UI_FoldoutPanel::foldProgress);
    type.State("IsUnfolded", &UI_FoldoutPanel::IsUnfolded);
    type.Operation("UnfoldPanel", &UI_FoldoutPanel::UnfoldPanel);
    type.Operation("FoldPanel", &UI_FoldoutPanel::FoldPanel);
}

void UI_FoldoutPanel::UnfoldPanel() {
    if (foldProgress == 0) FoldTo(1);
}

void UI_FoldoutPanel::FoldPanel() {
    if (foldProgress != 0) FoldTo(0);
}

void UI_FoldoutPanel::FoldTo(float progress) {
    StartTween({.from = foldProgress,
                .to = progress,
                .time = animationTime,
                .ease = Ease::OutBack,
                .unscaled = true},
               &UI_FoldoutPanel::SetFold);
}

void UI_FoldoutPanel::SetFold(float progress) {
    foldProgress = progress;
    // OutBack carries progress past its target, so the lerp must not clamp: with widths of 100 and
    // 300, a progress of 1.1 gives 320.
    foldRectTransform->SetSize(LerpUnclamped(FoldedPanelSize, UnfoldedPanelSize, progress));
}

}  // namespace gridlash
