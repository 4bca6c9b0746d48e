/*
 * Wires components into small test panels from JSON and checks what a tap on a button, or a direct
 * call, makes of them. The first test runs one table of cases through the same steps: build the
 * panel, tap, run a script line as the check, tear down. Errors gathered along the way must stay
 * empty for all cases together.
 */
#include "screens/end_panels/UI_LosePanel.h"
#include "support/UiTest.h"

namespace gridlash {
namespace {

/// Components that no shipped template uses, wired as a designer would.
using UnplacedComponentsTest = UiTest;

TEST_F(UnplacedComponentsTest, EachAnswersItsButton) {
    // A case is text throughout: the components go on the root, onClick is pasted into the
    // button's JSON list, so it may hold several calls or none, and the outcome is a line for the
    // script player.
    struct Case {
        std::string_view components;
        std::string_view onClick;
        std::string_view outcome;
    };
    const Case cases[] = {
        {R"("UI_WinDescription": {"descriptionText": "Text"})",
         R"json("UI_WinDescription.SetWinDescription(3)")json", R"(expect Label.text "PERFECT!")"},
        {R"("UI_EnemiesKilledCount": {"countText": "Text"})",
         R"json("UI_EnemiesKilledCount.SetTarget(7)", "UI_EnemiesKilledCount.IncrementCurrentCount")json",
         R"(expect Label.text "1/7")"},
        {R"("KillingSpreeGameRoomUIController": {})", R"("KillingSpreeGameRoomUIController.OnRestart")",
         "expect UserPreferences.playerData.gameRestarts 1"},
        {R"("KillingSpreeModeUnlockedPanelController": {"backgroundImage": "Press", "tutorialPanel": "Text",
            "OnSaveKillingSpreeButtonPressedAction": ["KillingSpreeModeUnlockedPanelController.DisappearPanel"]})",
         R"("KillingSpreeModeUnlockedPanelController.OnSaveKillingSpreeButtonPressed")", "gone Press 0.5"},
        {R"("TestingGameController": {"worldId": 3}, "EnableOnAwake": {}, "EditorStaticBatching": {})", "",
         "expect TestingGameController.CurrentWorldId 3"},
        {R"("UI_OptionsButton": {"optionsPanelPrefab": "Prefabs/UI/Menu/Options"})",
         R"("UI_OptionsButton.OpenOptionsPanel")", "until OptionsPanelController 0.1"}};
    for (const auto& [components, onClick, outcome] : cases) {
        SCOPED_TRACE(components);
        // A panel always has a "Text" label and a "Press" button, because the components refer to
        // their targets by these names.
        const Handle<Object> root = &Show(fmt::format(R"({{"name": "Text", "components": {{"Label": {{}}}}}},
            {{"use": "Prefabs/UI/Kit/BlankButton", "name": "Press", "onClick": [{}]}})",
                                                      onClick),
                                          components);
        Play("tap Press");
        Play(outcome);
        // Some outcomes may remove the panel themselves, so the handle is tested before it is
        // destroyed.
        if (root) root->Destroy();
        Wait(0.1);
    }
    EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(UnplacedComponentsTest, ALossByTooFewKnockOutsNamesTheNumbers) {
    Show(R"({"name": "Reason", "components": {"Label": {}}}, {"name": "Count", "components": {"Label": {}}})",
         R"("UI_LosePanel_NotEnoughKills": {"loseTypeText": "Reason", "killCountText": "Count"})")
        .Require<UI_LosePanel_NotEnoughKills>()
        .SetTexts(2, 3, 10);
    EXPECT_THAT(On<Label>("Reason").text, testing::EndsWith("\nYou need: 3"));
    EXPECT_EQ(On<Label>("Count").text, "2/10");
}

}  // namespace
}  // namespace gridlash
