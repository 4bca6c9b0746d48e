#pragma once

#include "collections/achievements/AchievementsLibrary.h"
#include "collections/cabinets/ListOfCabinets.h"
#include "collections/cabinets/UI_CabinetController.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "frame/core/BackManager.h"
#include "screens/common/SlidingPanel.h"

namespace gridlash {

enum class Tabs { Achievements = 0, Cabinets = 1 };

/// The achievements screen: the cabinet being filled above the unclaimed achievements, and on a second
/// tab the finished cabinets.
class UI_AchievementPanelController : public SlidingPanel, public IBackAction {
public:
    static void Describe(Type<UI_AchievementPanelController>& type);

    void Initialize();
    void OnTabPressed(int tabIndex);
    void ScrollViewMoved(Vec2 position);
    void OnBackAction() override;

    void ToggleRewardClaims(bool enable, bool grayOut);
    /// Adds it to the current cabinet's record, without showing or saving it. False when there is no room.
    bool BookTrophy(const AchievementDefinition& definition);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    /// Its own timing on the way in.
    void DimIn() override;
    void MoveIn() override;

    void ClaimAchievementReward(const AchievementDefinition& definition);
    void FinishCurrentCabinet();

    bool IsOn(Tabs tab) const { return currentTabIndex == static_cast<int>(tab); }
    void ShowTally();
    void ShowTabLabel(Label& label, bool active) const;
    void PrepareTheOtherTab();
    void FillAchievementsTab();
    void FillCabinetsTab();
    void SortDefinitions();
    void CreateNextRows();
    void CreateRow(const AchievementDefinition& definition);
    UI_CabinetController& CreateCabinet(CabinetData& cabinet);
    Placing InList() const { return {.parent = &AchievementsLayoutGroup->Owner()}; }
    void BlockClaimsIfCabinetIsFull();

    Asset<gridlash::ListOfCabinets> ListOfCabinets;
    Asset<AchievementsLibrary> ListOfAchievements;
    Handle<VerticalLayout> AchievementsLayoutGroup;
    Handle<ScrollView> scroll;
    Template SmallCabinetPrefab;
    Template BigCabinetPrefab;
    Template UnlockedElementPrefab;
    Template LockedElementPrefab;
    Template InProgressElementPrefab;
    Template EveryAchievementUnlockedPrefab;
    Handle<Image> TabsImage;
    Handle<Label> TabItem_0;
    Handle<Label> TabItem_1;
    Handle<Label> AchievementProgress;
    Color activeColor;
    Color inactiveColor;
    /// Stands in for an empty list of cabinets.
    Handle<Object> NoCabinetsHint;

    int currentTabIndex = 0;
    CabinetData* currentCabinet = nullptr;
    Handle<UI_CabinetController> currentCabinetUI;
    /// In the order of their rows.
    std::vector<const AchievementDefinition*> achievementDefinitions;
    int currentSpawnedDefinitionIndex = 0;
};

}  // namespace gridlash
