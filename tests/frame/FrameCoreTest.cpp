/*
 * Checks the services that outlive a single screen: listener lists, the back key, the managers'
 * single instances and the platform settings. Listeners append their object's name to one shared
 * string, so its text shows both who was called and in what order.
 */
#include "frame/core/BackManager.h"
#include "frame/core/Globals.h"
#include "frame/core/Subject.h"
#include "support/GameTest.h"

namespace gridlash {
namespace {

using FrameCoreTest = SceneTest;

std::string heard;

struct Listener : Component, IBackAction {
    void Hear() { heard += Owner().Name(); }
    void OnBackAction() override { Hear(); }
};

Listener* NewListener(const char* name) {
    return &Object::Create(name).Add<Listener>();
}

TEST_F(FrameCoreTest, ASubjectCallsEachLivingListenerOnceNewestFirstWhateverChangesMeanwhile) {
    Observable::Subject<> subject;
    Listener* a = NewListener("a");
    Listener* b = NewListener("b");
    Listener* c = NewListener("c");
    // The second a is a duplicate and is ignored, so the call order is b, then a.
    for (Listener* listener : {a, b, a}) subject.Register({listener, &Listener::Hear});
    subject.Rise();
    EXPECT_EQ(std::exchange(heard, ""), "ba");

    // Being newest, this callback runs first and changes the list in the middle of the round. The
    // removed a must be skipped at once, while the added Hear of c waits for the next round, which
    // leaves just b.
    subject.Register({c, [&] {
                          subject.Unregister({a, &Listener::Hear});
                          subject.Register({c, &Listener::Hear});
                      }});
    subject.Rise();
    EXPECT_EQ(std::exchange(heard, ""), "b");

    b->Owner().Destroy();
    Wait(0.1);
    subject.Rise();
    EXPECT_EQ(heard, "c");
}

TEST_F(FrameCoreTest, TheBackKeyReachesTheNewestPanelThatStillExists) {
    BackManager& manager = *BackManager::instance();
    Listener* older = NewListener("older ");
    Listener* newer = NewListener("newer ");
    EXPECT_TRUE(manager.RegisterObject(older));
    EXPECT_TRUE(manager.RegisterObject(newer));
    // A panel already on the list is refused, and keeps its place under newer.
    EXPECT_FALSE(manager.RegisterObject(older));
    Play("back");
    newer->Owner().Destroy();
    Play("wait 0.1\nback");
    // True shows that handling the back key did not take older off the list; after this the key
    // finds nobody.
    EXPECT_TRUE(manager.UnregisterObject(older));
    Play("back");
    EXPECT_EQ(heard, "newer older ");
}

TEST_F(FrameCoreTest, AManagerOutlivesScenesAndIsNeverMadeAgainOnceDestroyed) {
    BackManager* manager = BackManager::instance();
    Play("scene Empty");
    ASSERT_EQ(BackManager::instance(), manager);
    manager->Owner().Destroy();
    Wait(0.1);
    // Callers must expect null once the manager has been destroyed, since asking again logs a
    // message instead of creating another.
    EXPECT_EQ(BackManager::instance(), nullptr);
    EXPECT_TRUE(Logged("Instance 'BackManager' already destroyed"));
}

TEST_F(GameTest, GlobalsFollowThePlatformAndTheLanguage) {
    options.language = "pl";
    // Settings must be in place before Launch. The platform picks the link with the matching
    // suffix, and the language pl picks the Polish id.
    options.settings = {"platform=IOS", "ourGamesLink_IOS=https://example.org/games",
                        "applicationIdPolish=7"};
    Launch();
    EXPECT_EQ(Globals::instance()->ourGamesLink, "https://example.org/games");
    EXPECT_EQ(Globals::instance()->applicationId, 7);
}

}  // namespace
}  // namespace gridlash
