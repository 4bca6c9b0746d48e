/*
 * Runs a panel with two tabs: one shows the current cabinet above the achievements whose reward is
 * still unclaimed, the other the completed cabinets. SortDefinitions builds a queue of
 * definitions, and CreateNextRows turns it into rows in batches as the player scrolls down. A
 * claim reaches the panel twice: the row first calls BookTrophy to store the trophy, and later
 * raises OnAchievementRewardClaimed to update the tally and the cabinet on screen. A full cabinet
 * blocks further claims until OnCurrentCabinetCompleted replaces it with the next one.
 */
#include "collections/achievements/UI_AchievementPanelController.h"

#include <algorithm>

#include "collections/achievements/AchievementsManager.h"
#include "collections/achievements/UI_AchievementElementController.h"
#include "engine/ui/Canvas.h"
#include "frame/audio/AudioController.h"
#include "frame/core/GameActions.h"

namespace gridlash {

namespace {

constexpr int rowsPerBatch = 6;
constexpr float listBottom = 0.01f;
constexpr int smallCabinetSlots = 4;
constexpr float activeTabSize = 60;
constexpr float inactiveTabSize = 40;
constexpr float entrySeconds = 0.6f;
constexpr float topBarEntrySeconds = 0.5f;

/// In the order of the list.
enum class RowKind { Claimable, InProgress, NotStarted };

// Unlocked is tested first, so an unlocked record counts as claimable whatever its completion
// value.
RowKind KindOf(const AchievementSaveData& record) {
    if (record.IsUnlocked()) return RowKind::Claimable;
    return record.completionValue > 0 ? RowKind::InProgress : RowKind::NotStarted;
}

// Gives the sort key: the kind first, then, for achievements in progress, the needed value divided
// by the value reached. With a need of 10, a record at 8 gets 1.25 and one at 5 gets 2, so the one
// nearer its goal comes first. The division is reached only when the completion value is above
// zero.
std::pair<RowKind, float> PlaceInList(const AchievementSaveData* record) {
    const RowKind kind = KindOf(*record);
    return {kind, kind == RowKind::InProgress ? record->valueNeededToUnlock / record->completionValue : 0};
}

}  // namespace

void UI_AchievementPanelController::Describe(Type<UI_AchievementPanelController>& type) {
    using Self = UI_AchievementPanelController;
    type.Extends<SlidingPanel>();
    type.Field("ListOfCabinets", &Self::ListOfCabinets);
    type.Field("ListOfAchievements", &Self::ListOfAchievements);
    type.Required("AchievementsLayoutGroup", &Self::AchievementsLayoutGroup);
    type.Field("scroll", &Self::scroll);
    type.Required("SmallCabinetPrefab", &Self::SmallCabinetPrefab);
    type.Required("BigCabinetPrefab", &Self::BigCabinetPrefab);
    type.Field("UnlockedElementPrefab", &Self::UnlockedElementPrefab);
    type.Field("LockedElementPrefab", &Self::LockedElementPrefab);
    type.Field("InProgressElementPrefab", &Self::InProgressElementPrefab);
    type.Required("EveryAchievementUnlockedPrefab", &Self::EveryAchievementUnlockedPrefab);
    type.Required("TabsImage", &Self::TabsImage);
    type.Required("TabItem_0", &Self::TabItem_0);
    type.Required("TabItem_1", &Self::TabItem_1);
    type.Required("AchievementProgress", &Self::AchievementProgress);
    type.Field("activeColor", &Self::activeColor);
    type.Field("inactiveColor", &Self::inactiveColor);
    type.Required("NoCabinetsHint", &Self::NoCabinetsHint);
    type.State("currentTabIndex", &Self::currentTabIndex);
    type.State("currentSpawnedDefinitionIndex", &Self::currentSpawnedDefinitionIndex);
    type.Operation("Initialize", &Self::Initialize);
    type.Operation("OnTabPressed", &Self::OnTabPressed);
    type.Operation("ScrollViewMoved", &Self::ScrollViewMoved);
    type.Operation("OnBackAction", &Self::OnBackAction);
}

void UI_AchievementPanelController::OnCreate() {
    currentCabinet = ListOfCabinets->GetCurrentCabinet();
    // The other methods use currentCabinet without a null check, so the panel must not go on
    // without one.
    if (!currentCabinet) throw ContentError("none of the cabinets is the current one");
    Log::Info("{}", currentCabinet->cabinetName);
}

void UI_AchievementPanelController::OnEnable() {
    GameActions::OnAchievementRewardClaimed.Add(
        {this, &UI_AchievementPanelController::ClaimAchievementReward});
    GameActions::OnCurrentCabinetCompleted.Add({this, &UI_AchievementPanelController::FinishCurrentCabinet});
}

void UI_AchievementPanelController::OnStart() {
    BackManager::instance()->RegisterObject(this);
}

void UI_AchievementPanelController::OnDisable() {
    GameActions::OnAchievementRewardClaimed.Remove(
        {this, &UI_AchievementPanelController::ClaimAchievementReward});
    GameActions::OnCurrentCabinetCompleted.Remove(
        {this, &UI_AchievementPanelController::FinishCurrentCabinet});
}

void UI_AchievementPanelController::Initialize() {
    FillAchievementsTab();
    ShowTally();
    PrepareTheOtherTab();

    SetStartingAnimationValues();
    ComeIn();
}

void UI_AchievementPanelController::DimIn() {
    FadeShadow(entrySeconds, 0, true);
}

void UI_AchievementPanelController::MoveIn() {
    SlideTopPanel(topBarEntrySeconds, 0, true);
    SlideSections(entrySeconds, 0, true);
}

void UI_AchievementPanelController::PrepareTheOtherTab() {
    // The hint comes to life with the other tab; the panel's own preparation then takes its words too.
    DressAll(*NoCabinetsHint);
    // The tabs' labels change size.
    ShowTabLabel(*TabItem_0, !IsOn(Tabs::Achievements));
    ShowTabLabel(*TabItem_1, !IsOn(Tabs::Cabinets));
    for (const Handle<Label>& tab : {TabItem_0, TabItem_1}) Canvas::PrepareToShow(tab->Owner());
    // Returns the labels to their real state. They were reversed above so that each is also
    // prepared at the size it takes after a tab change.
    ShowTabLabel(*TabItem_0, IsOn(Tabs::Achievements));
    ShowTabLabel(*TabItem_1, IsOn(Tabs::Cabinets));
}

// Counts all unlocked achievements against the whole list, whether or not their rewards are
// claimed or their rows exist yet.
void UI_AchievementPanelController::ShowTally() {
    AchievementProgress->text =
        fmt::format("{}/{}", AchievementsManager::instance()->GetUnlockedAchievementsCount(),
                    ListOfAchievements->achievementsList.size());
}

void UI_AchievementPanelController::OnBackAction() {
    AudioController::instance()->Play("snd_button");
    BackManager::instance()->UnregisterObject(this);
    Owner().Destroy();
}

void UI_AchievementPanelController::OnTabPressed(int tabIndex) {
    // Pressing the open tab must change nothing, as the strip below is mirrored on each pass and
    // would no longer match the tab.
    if (tabIndex == currentTabIndex) return;
    currentTabIndex = tabIndex;
    for (Object* item : AchievementsLayoutGroup->Owner().Children()) item->Destroy();

    ShowTabLabel(*TabItem_0, IsOn(Tabs::Achievements));
    ShowTabLabel(*TabItem_1, IsOn(Tabs::Cabinets));
    // The hint shows only on the cabinets tab, and only while no cabinet is completed.
    NoCabinetsHint->SetActive(IsOn(Tabs::Cabinets) &&
                              std::ranges::none_of(ListOfCabinets->cabinets, &CabinetData::IsCompleted));
    if (IsOn(Tabs::Cabinets)) {
        FillCabinetsTab();
    } else {
        FillAchievementsTab();
    }

    // Leftover momentum from the old list would carry the new one away from its top, which is
    // position 1.
    scroll->StopMovement();
    scroll->SetVerticalPosition(1);
    Object& strip = TabsImage->Owner();
    // Flips the strip horizontally; the next change of tab flips it back.
    strip.SetLocalScale(strip.LocalScale() * Vec2(-1, 1));
}

void UI_AchievementPanelController::ShowTabLabel(Label& label, bool active) const {
    label.fontSize = active ? activeTabSize : inactiveTabSize;
    label.color = active ? activeColor : inactiveColor;
}

// The cabinet is created before the rows so that it stands above them. The queue is sorted anew on
// each visit, so the index has to return to 0 before the first batch.
void UI_AchievementPanelController::FillAchievementsTab() {
    if (ListOfCabinets->AreAllCompleted()) {
        EveryAchievementUnlockedPrefab.Create(InList());
    } else {
        currentCabinetUI = &CreateCabinet(*currentCabinet);
    }
    SortDefinitions();
    currentSpawnedDefinitionIndex = 0;
    CreateNextRows();
}

void UI_AchievementPanelController::FillCabinetsTab() {
    for (CabinetData& cabinet : ListOfCabinets->cabinets) {
        if (cabinet.IsCompleted()) CreateCabinet(cabinet);
    }
}

// A cabinet with 4 slots uses the small prefab, one with 5 the big one.
UI_CabinetController& UI_AchievementPanelController::CreateCabinet(CabinetData& cabinet) {
    const Template& prefab =
        cabinet.trophiesSlotCount > smallCabinetSlots ? BigCabinetPrefab : SmallCabinetPrefab;
    auto& view = prefab.Create<UI_CabinetController>(InList());
    view.Initialize(cabinet);
    return view;
}

void UI_AchievementPanelController::SortDefinitions() {
    std::vector<const AchievementSaveData*> records;
    for (const auto& [id, record] : AchievementsManager::instance()->SaveDataForId) {
        // Leaves out only achievements that are both unlocked and claimed.
        if (!record->IsUnlocked() || !record->isRewardClaimed) records.push_back(record);
    }
    // Records with equal keys, such as all the claimable ones, keep the order in which the save
    // data lists them.
    std::ranges::stable_sort(records, {}, PlaceInList);

    achievementDefinitions.clear();
    for (const AchievementSaveData* record : records) {
        // A saved id that the list does not know is dropped here, so the queue holds no null
        // pointers.
        if (const auto* definition = ListOfAchievements->GetAchievementDefinition(record->GPGSId)) {
            achievementDefinitions.push_back(definition);
        }
    }
}

// Adds a batch when the view is within listBottom of the end, as long as the queue has more.
void UI_AchievementPanelController::ScrollViewMoved(Vec2) {
    const bool hasMore = currentSpawnedDefinitionIndex < std::ssize(achievementDefinitions);
    if (IsOn(Tabs::Achievements) && hasMore && scroll->VerticalPosition() <= listBottom) CreateNextRows();
}

// With 14 definitions the index goes from 0 to 6, 12 and 14, after which ScrollViewMoved asks for
// no more.
void UI_AchievementPanelController::CreateNextRows() {
    const int end = std::min(currentSpawnedDefinitionIndex + rowsPerBatch,
                             static_cast<int>(achievementDefinitions.size()));
    while (currentSpawnedDefinitionIndex < end)
        CreateRow(*achievementDefinitions[currentSpawnedDefinitionIndex++]);
    // New rows come after any earlier block, so the block has to be applied to them too.
    BlockClaimsIfCabinetIsFull();
}

void UI_AchievementPanelController::CreateRow(const AchievementDefinition& definition) {
    const AchievementSaveData* record =
        AchievementsManager::instance()->GetAchievementSaveData(definition.GPGSId);
    // The queue may be older than the record: a reward claimed since the sort gets no row, and the
    // batch is then one row shorter.
    if (!record || record->isRewardClaimed) return;

    const Template* prefab = &LockedElementPrefab;
    if (KindOf(*record) == RowKind::Claimable) prefab = &UnlockedElementPrefab;
    if (KindOf(*record) == RowKind::InProgress) prefab = &InProgressElementPrefab;
    prefab->Create<UI_AchievementElementController>(InList()).Initialize(definition);
}

void UI_AchievementPanelController::ToggleRewardClaims(bool enable, bool grayOut) {
    for (auto* row : Scene::FindAll<UI_AchievementElementController>()) {
        if (enable) {
            row->EnableClaimButton();
        } else {
            row->DisableClaimButton(grayOut);
        }
    }
}

void UI_AchievementPanelController::BlockClaimsIfCabinetIsFull() {
    if (currentCabinet->IsFull()) ToggleRewardClaims(false, true);
}

// Stores the trophy in the cabinet's save data but draws nothing; the view gets it later, in
// ClaimAchievementReward. The row pays its coins only if this returns true, so a refusal must
// leave the save data untouched.
bool UI_AchievementPanelController::BookTrophy(const AchievementDefinition& definition) {
    if (currentCabinet->IsFull()) return false;
    currentCabinet->saveData->achievementGPGSIds.push_back(definition.GPGSId);
    ListOfCabinets->ShareWithProfile();
    return true;
}

void UI_AchievementPanelController::ClaimAchievementReward(const AchievementDefinition& definition) {
    // A claim can itself complete achievements.
    ShowTally();
    // The trophy was booked before this event, so the cabinet already counts it and may have just
    // become full.
    BlockClaimsIfCabinetIsFull();
    if (currentCabinetUI) currentCabinetUI->ClaimNewTrophy(definition);
}

// Replaces the view of the finished cabinet with that of the next one, or with the closing element
// if there is none.
void UI_AchievementPanelController::FinishCurrentCabinet() {
    if (currentCabinetUI) currentCabinetUI->Owner().Destroy();

    if (ListOfCabinets->CompleteCabinetAndCheckIfHasNext()) {
        // Must follow the call above, which completes the old cabinet; until currentCabinet
        // changes, BookTrophy goes on refusing trophies.
        currentCabinet = ListOfCabinets->GetCurrentCabinet();
        currentCabinetUI = &CreateCabinet(*currentCabinet);
        // The new view is created after the rows and has to be moved to the top of the list.
        currentCabinetUI->Owner().SetSiblingIndex(0);
        // Lifts the block that the full cabinet put on the claim buttons.
        ToggleRewardClaims(true, true);
    } else {
        EveryAchievementUnlockedPrefab.Create(InList());
    }
    // Saved in both cases, so that the completion of the last cabinet is kept as well.
    ListOfCabinets->SaveCabinetsProgress();
}

}  // namespace gridlash
