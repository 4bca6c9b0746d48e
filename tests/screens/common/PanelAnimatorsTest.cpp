/*
 * Runs the scene-switch overlay and the panel animators against the clock and checks where they
 * stand before, during and after a movement. Panels are built from JSON whose fields name their
 * child objects, so those names must match the ones looked up later. The tests then drive the
 * animator, wait for slightly longer than the movement should last, and compare positions, sizes
 * and opacity. Reversals, repeated requests and destruction at the end of a movement get the
 * closest attention, because there one animation can upset another.
 */
#include "engine/scene/ComponentRegistry.h"
#include "screens/common/CanvasPanelAnimation.h"
#include "screens/common/LoadingCanvasController.h"
#include "screens/common/PopUpPanelAnimator.h"
#include "screens/common/SlidingPanel.h"
#include "screens/common/SmallPanelBehavior.h"
#include "support/UiTest.h"

namespace gridlash {
namespace {

using SceneSwitchTest = UiTest;
using PanelAnimatorsTest = UiTest;

TEST_F(SceneSwitchTest, OneOverlayCoversEachSwitchAndListenersStillSeeTheOldScene) {
    AddAsset("Scenes/Other.json", "{}");
    Handle<Object> old;
    std::vector<std::string> heard;
    LoadingCanvasController::OnSceneChange.Add({this, [&](const std::string& name) {
                                                    // The old object is still alive when listeners hear
                                                    // of the change, so they can read from the scene
                                                    // that is about to go.
                                                    EXPECT_TRUE(old);
                                                    heard.push_back(name);
                                                }});
    for (const std::string name : {"Other", "Empty"}) {
        old = &Object::Create("Old");
        LoadingCanvasController::LoadScene(name);
        const auto overlays = Scene::FindAll<Canvas>();
        ASSERT_EQ(overlays.size(), 1u);
        // The looks at 0.08 and 0.13 s lie on either side of the switch: first the old scene under
        // an enabled overlay, then the new scene with the overlay off.
        Wait(0.08);
        EXPECT_TRUE(old && overlays[0]->IsEnabled());
        Wait(0.05);
        EXPECT_EQ(Scene::ActiveName(), name);
        EXPECT_FALSE(old || overlays[0]->IsEnabled());
    }
    EXPECT_THAT(heard, testing::ElementsAre("Other", "Empty"));
    // Two switches, yet the sound is played once.
    EXPECT_EQ(JournalCount("sound snd_splashscreen"), 1);
}

TEST_F(SceneSwitchTest, TwoRequestsInARowLoadOneScene) {
    AddAsset("Scenes/Other.json", "{}");
    std::vector<std::string> loaded;
    Scene::ActiveSceneChanged.Add({this, [&](const std::string& name) { loaded.push_back(name); }});
    LoadingCanvasController::LoadScene("Empty");
    Wait(0.05);
    // Comes 0.05 s after the first request, while that switch is still pending. The later name
    // replaces the earlier, and "Empty" is never loaded.
    LoadingCanvasController::LoadScene("Other");
    Wait(0.5);
    EXPECT_THAT(loaded, testing::ElementsAre("Other"));
}

TEST_F(PanelAnimatorsTest, OneProgressValueDrivesTheWholePanel) {
    auto& panel = Show(R"({"use": "Prefabs/UI/Kit/Backdrop", "name": "Body"})",
                       R"("CanvasPanelAnimation": {"content": "Body", "hidedAnchoredPosition": [0, -400]})")
                      .Require<CanvasPanelAnimation>();
    std::string events;
    panel.OnPanelShow.Register({this, [&] { events += "shown "; }});
    panel.OnPanelHide.Register({this, [&] { events += "hidden "; }});
    EXPECT_FALSE(panel.Require<Canvas>().IsEnabled());

    // Halfway, the opacity is 0.5, the offset is -200 of -400 and the scale is 0.85, as on a
    // straight path from 0.7 to 1. The panel takes no input until it is fully shown.
    panel.SetAnimationProgress(0.5f);
    EXPECT_EQ(On<CanvasGroup>("Body").alpha, 0.5f);
    EXPECT_THAT(RectOf("Body").AnchoredPosition(), IsAbout(0, -200));
    EXPECT_THAT(Named("Body").LocalScale(), IsAbout(0.85f, 0.85f));
    EXPECT_FALSE(panel.Interactable());

    panel.FadeOut();
    Wait(0.2);
    // Turns the fade round before it has ended, so the hide event must not fire: only "shown " is
    // in the log afterwards.
    panel.FadeIn();
    Wait(0.5);
    EXPECT_TRUE(panel.Interactable());
    EXPECT_EQ(events, "shown ");
    panel.FadeOut();
    Wait(0.5);
    EXPECT_THAT(events, testing::EndsWith("hidden "));
    EXPECT_FALSE(panel.Require<Canvas>().IsEnabled());
}

TEST_F(PanelAnimatorsTest, APanelThatIsDestroyedOnHideKeepsItsCanvasOnUntilThen) {
    const Handle<Object> root = &Show(R"({"use": "Prefabs/UI/Kit/Box"})",
                                      R"("CanvasPanelAnimation": {"content": "Box", "destroyOnHide": true})");
    // With destroyOnHide the canvas is on from the start, unlike the panel in the test above,
    // which starts with its canvas off.
    EXPECT_TRUE(root->Require<Canvas>().IsEnabled());
    root->Require<CanvasPanelAnimation>().FadeOut();
    Wait(0.5);
    EXPECT_FALSE(root);
}

TEST_F(PanelAnimatorsTest, APopUpArrivesAsDesignedWithOrWithoutAnExitButton) {
    // The value is pasted into the JSON as it stands, so the name brings its own quotes and null
    // has none.
    for (const std::string exitButton : {R"("Exit")", "null"}) {
        const Handle popUp =
            &Show(R"({"use": "Prefabs/UI/Kit/Backdrop"}, {"use": "Prefabs/UI/Kit/Panel", "at": [0, 50]},
                     {"use": "Prefabs/UI/Kit/Box", "size": [600, 300]}, {"name": "Exit", "components": {"CanvasGroup": {}}})",
                  R"("PopUpPanelAnimator": {"backgroundTransform": "Backdrop", "panelTransform": "Panel",
                     "panelContentTransform": "Box", "panelStartingPos": [0, 2000], "exitButtonTransform": )" +
                      exitButton + "}")
                 .Require<PopUpPanelAnimator>();
        // Moves the panel to its starting position and folds the content to zero height while
        // keeping its width of 600. The designed values, 50 and 300, must be remembered, as the
        // pop-up has to return to them.
        popUp->SetStartingValues();
        EXPECT_THAT(RectOf("Panel").AnchoredPosition(), IsAbout(0, 2000));
        EXPECT_THAT(RectOf("Box").Size(), IsAbout(600, 0));

        popUp->AppearPopUp();
        Wait(0.8);
        EXPECT_THAT(RectOf("Panel").AnchoredPosition(), IsAbout(0, 50));
        EXPECT_THAT(RectOf("Box").Size(), IsAbout(600, 300));
        EXPECT_EQ(On<CanvasGroup>("Backdrop").alpha, 1);
        // Holds in both rounds: a wired button has been faded in, and one that is not wired was
        // never touched.
        EXPECT_EQ(On<CanvasGroup>("Exit").alpha, 1);

        popUp->DisappearPopUp();
        Wait(0.65);
        // The way out ends at the starting position, and the pop-up is destroyed soon after it
        // gets there.
        EXPECT_THAT(RectOf("Panel").AnchoredPosition(), IsAbout(0, 2000));
        Wait(0.1);
        EXPECT_FALSE(popUp);
    }
}

// Gives the base panel a registered type of its own, so that JSON can create it without the extras
// of a particular screen.
struct PlainSlidingPanel : SlidingPanel {
    static void Describe(Type<PlainSlidingPanel>& type) { type.Extends<SlidingPanel>(); }
};

TEST_F(PanelAnimatorsTest, ASlidingPanelComesFromJustOffAWideScreenAndGoesBackThere) {
    // Has to come before Show, which looks the component up by name.
    ComponentRegistry::Add<PlainSlidingPanel>();
    Screen::Resize({720, 960});
    auto& panel =
        Show(
            R"({"use": "Prefabs/UI/Kit/Backdrop"}, {"use": "Prefabs/UI/Kit/Panel"}, {"use": "Prefabs/UI/Kit/Box"})",
            R"("PlainSlidingPanel": {"ShadowPanel": "Backdrop", "ScalableContent": "Panel", "TopPanel": "Box"})")
            .Require<SlidingPanel>();
    const auto expectShown = [&](bool shown) {
        EXPECT_EQ(On<CanvasGroup>("Backdrop").alpha, shown ? 1 : 0);
        // The hidden panel waits at 1440, twice the 720 pixels of the screen's width, so it must
        // be out of sight even at this wide shape.
        EXPECT_THAT(RectOf("Panel").AnchoredPosition(), IsAbout(shown ? 0 : 1440, 0));
        EXPECT_THAT(RectOf("Box").AnchoredPosition(), IsAbout(0, shown ? 0 : 250));
    };
    panel.SetStartingAnimationValues();
    expectShown(false);
    for (const bool goesIn : {true, false}) {
        panel.AnimatePanel(goesIn);
        // Coming in is given 0.42 s and going out 0.32 s; the hidden state must match the starting
        // one exactly, so that the panel can be opened again.
        Wait(goesIn ? 0.42 : 0.32);
        expectShown(goesIn);
    }
}

TEST_F(PanelAnimatorsTest, SmallPanelsTakeTheBackKeyInTurnAndMayBeReopened) {
    // Opens a panel with the given close type and returns a handle, since a panel closed with
    // "Destroy" will be gone when the test looks again.
    const auto open = [&](const std::string& closeType) {
        auto& panel =
            Show(
                R"({"use": "Prefabs/UI/Kit/Backdrop"}, {"use": "Prefabs/UI/Kit/Panel"})",
                R"("SmallPanelBehavior": {"backgroundImage": "Backdrop", "panelTransform": "Panel", "closeType": ")" +
                    closeType + "\"}")
                .Require<SmallPanelBehavior>();
        panel.Open();
        return Handle(&panel);
    };
    const auto lower = open("Destroy");
    const auto upper = open("Disable");
    Wait(0.4);
    EXPECT_FLOAT_EQ(On<Image>("Backdrop").color.a, 0.8f);

    // One press reaches only the panel opened last. It is reopened 0.1 s later, and the close
    // already begun must not switch it off or leave it shrunk.
    Play("back\nwait 0.1");
    upper->Open();
    Wait(0.4);
    ASSERT_TRUE(upper->Owner().IsActive());
    EXPECT_THAT(upper->Owner().FindChild("Panel")->LocalScale(), IsAbout(1, 1));

    // The reopened panel is on top again and takes the first press, the lower one the second. One
    // ends inactive, the other destroyed.
    Play("back\nback\nwait 0.3");
    EXPECT_FALSE(upper->Owner().IsActive());
    EXPECT_FALSE(lower);
}

}  // namespace

}  // namespace gridlash
