#pragma once

#include "collections/cabinets/CabinetData.h"
#include "collections/skins/SkinData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frame/core/BackManager.h"

namespace gridlash {

/// Presents a skin that a cabinet or the lottery has just granted, and offers to put it on.
class UI_CabinetRewardPanelController : public Component, public IBackAction {
public:
    static constexpr auto cabinetCompletedSuffixSection = "UI_CabinetReward_CompletedSuffix";

    static void Describe(Type<UI_CabinetRewardPanelController>& type);

    void InitializePanel(const CabinetData& cabinet);
    void InitializeAsLotteryReward(SkinData& skin);

    void OnPutOnSkinButtonPressed();
    void OnCloseButtonPressed();
    void OnBackAction() override { OnCloseButtonPressed(); }

private:
    void Present(SkinData& skin);
    /// Grows in once the workers have made what it shows, for a few frames at most.
    /// The entry's halves: the background, which answers at once, and the prize, once it is prepared.
    void FadeIn();
    void Appear();
    void PanelTween(float scale) { mainContent->SetLocalScale(Vec2(scale)); }
    void BackgroundColorTween(float alpha) { backgroundColorImage->SetAlpha(alpha); }
    void OnPanelDisappearCompleted() { Owner().Destroy(); }

    Handle<Image> skinPreviewImage;
    Handle<Label> cabinetCompletedText;
    Handle<Image> backgroundColorImage;
    Handle<Label> skinName;
    Handle<Object> mainContent;

    /// None for a lottery prize.
    const CabinetData* cabinetData = nullptr;
    SkinData* skinData = nullptr;
    bool isClosing = false;
};

}  // namespace gridlash
