#pragma once

#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "screens/common/SmallPanelBehavior.h"

namespace gridlash {

class AchievementsManager;
struct SkinData;

/// Shows all achievements as trophies on shelves, category by category.
class TrophiesPanelController : public Component, public IBackAction {
public:
    static void Describe(Type<TrophiesPanelController>& type);

    void ClosePanel();
    void OnBackAction() override { ClosePanel(); }

    void ShowAchivementDesctiption(const std::string& id);
    void CloseAchievementDescription() { descriptionPanel->Close(); }

    void OpenGetSkinPanel();
    void CloseSkinPanel();
    void SetSkin();

private:
    void OnCreate() override;
    void BuildShelves();
    void PanelTween(float fraction);
    void OnDisappearAnimationEnd() { Owner().Destroy(); }

    Handle<Label> achievementsProgressText;
    Template shelfPrefab;
    Handle<Object> shelfsHolder;
    Template categoryPlate;
    Handle<SmallPanelBehavior> descriptionPanel;
    Handle<Label> titleText;
    Handle<Label> descriptionText;
    Handle<Image> descriptionAchievemrntImage;

    /// For a skin earned by achievements. There is none at present, so only the pop-up is ever touched.
    Handle<Object> skinPanel;
    Handle<Slider> skinProgressSlider;
    Handle<Label> skinProgressText;
    Handle<Label> skinProgressLabel;
    Handle<Image> skinPreviewImage;
    Handle<Object> getButton;
    Handle<Label> skinPreviewName;
    Handle<SmallPanelBehavior> getSkinPanelObject;
    Handle<Image> getSkinImage;
    Handle<Label> skinName;
    Handle<Label> gratulationText;

    Handle<RectTransform> maskTransform;
    Handle<RectTransform> headerTransform;
    /// Offsets of the mask's upper edge; up is positive.
    float maskTargetPosition = 0;
    float maskStartPosition = -2000;
    float headerTransformOffsetToMask = 0;
    const SkinData* previousUnlockedSkin = nullptr;
    AchievementsManager* achievementsManager = nullptr;
};

}  // namespace gridlash
