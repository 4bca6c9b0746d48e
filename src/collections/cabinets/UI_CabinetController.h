#pragma once

#include "collections/cabinets/CabinetData.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

namespace gridlash {

struct AchievementDefinition;
struct SkinData;

/// Shows one cabinet with its trophies and its reward, which can be claimed once it is full.
class UI_CabinetController : public Component {
public:
    /// Marks the slot that the next trophy flies to.
    static constexpr auto nextSlotTag = "CurrentTrophy";

    static void Describe(Type<UI_CabinetController>& type);

    void Initialize(CabinetData& cabinet);
    /// Catches up with a trophy that has been added to the cabinet's record.
    void ClaimNewTrophy(const AchievementDefinition& achieDef);

    void OnInfoPressed();
    void OnClaimPressed();

private:
    Routine ShowRewardOnceSaved();
    struct Look {
        Sprite front;
        Sprite back;
        Color progressBackground = Color::Clear();
        Color holder = Color::Clear();
    };

    Look LookOf(CabinetType type) const;
    void ShowFurniture();
    void ShowContents();
    void PlaceTrophies();
    void ShowProgress();
    void ShowReward(const Sprite& picture);

    CabinetData* cabinetData = nullptr;
    SkinData* skinToUnlock = nullptr;
    /// The index of the next empty slot.
    int currentTrophyId = 0;

    Handle<Image> FrontImage;
    Handle<Image> BackImage;
    Handle<Image> RewardHolder;
    Handle<Image> RewardImage;
    Handle<Image> InfoButtonImage;
    Handle<Object> ProgressRT;
    Handle<Object> ClaimRT;
    Template TrophySlotPrefab;
    Handle<Object> TrophiesHolder;
    Handle<Label> CabinetLabel;
    Sprite FrontSpriteWooden;
    Sprite FrontSpriteSteel;
    Sprite FrontSpriteWhite;
    Sprite FrontSpriteRed;
    Sprite BackSpriteWooden;
    Sprite BackSpriteWhiteRedSteel;
    Sprite disabledInfoButton;
    Sprite enabledInfoButton;
    Handle<Slider> ProgressSlider;
    Handle<Image> FillImage;
    Handle<Image> ProgressBackground;
    Handle<Label> ProgressText;
    Sprite CompleteProgressFill;
    Color ProgressBackgroundColorWhite;
    Color ProgressBackgroundColorRed;
    Color ProgressBackgroundColorSteel;
    Color ProgressBackgroundColorWood;
    Color BasicProgressFillColor;
    Color CompleteProgressFillColor;
    Color RewardClaimedTextColor;
    Color SteelHolderColor;
    Color RedHolderColor;
    Color WhiteHolderColor;
    Color WoodHolderColor;
    Template cabinetInfoPanelPrefab;
    Template cabinetRewardPanelPrefab;
};

}  // namespace gridlash
