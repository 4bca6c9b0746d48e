/*
 * Dresses the figure and reads back which picture and colour each slot of its skeleton shows. One
 * invented skin has pictures for hair and beard and another has none, which separates a skin's own
 * picture from the fallback and from an empty slot. Skins are put on either directly, which can
 * also show locked ones, or through the manager, which has to reach figures already in the scene.
 * The last tests let animations run and check the slots against what the skeleton data holds.
 */
#include "collections/skins/SkinsManager.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/player/CharacterSkin.h"
#include "support/PitchTest.h"

namespace gridlash {
namespace {

class CharacterSkinTest : public PitchTest {
protected:
    void SetUp() override {
        // The pictures are registered before the base fixture and the figure are set up, so that
        // they can be found from the first lookup on. There is none for a moustache, which the
        // first test relies on.
        for (const char* picture : {"Hair/skin912/head_912", "Facial/skin912/beard_912"}) {
            AddAsset(fmt::format("Pictures/Skins/{}.svg", picture), R"(<svg width="4" height="4"></svg>)");
        }
        PitchTest::SetUp();
        Object& view = Template("Prefabs/Player/CharacterView").Create();
        character = view.GetInChildren<CharacterSkin>();
        skeleton = view.GetInChildren<SkeletonAnimation>();
        Wait(0.1);
    }

    // This goes straight to the figure and past the manager, so a test can show a skin that the
    // player does not own.
    void Dress(SkinPartType type, std::string name, bool owned = true) {
        character->EquipSkin({.name = std::move(name), .type = type, .isUnlocked = owned});
    }

    CharacterSkin* character = nullptr;
    SkeletonAnimation* skeleton = nullptr;
};

// One skin type may fill several slots, and each slot is decided by itself: the facial skin sets
// the beard but leaves the moustache empty, as it has no picture for it.
TEST_F(CharacterSkinTest, ASlotTakesTheSkinsPictureOrTheFallbackOrNothing) {
    Dress(SkinPartType::Hair, "skin912");
    Dress(SkinPartType::Facial, "skin912");
    EXPECT_EQ(skeleton->Attachment("head"), "skin912/head_912");
    EXPECT_EQ(skeleton->Attachment("beard"), "skin912/beard_912");
    EXPECT_EQ(skeleton->Attachment("mustache"), "");

    // This skin has no pictures at all. Hair and eyes then fall back to a default, while beard and
    // eye accessory are cleared; the beard from the step before must not linger.
    for (const SkinPartType type : {SkinPartType::Hair, SkinPartType::Facial, SkinPartType::Accessories}) {
        Dress(type, "skin999");
    }
    EXPECT_EQ(skeleton->Attachment("head"), "skin000/head_000");
    EXPECT_EQ(skeleton->Attachment("beard"), "");
    EXPECT_EQ(skeleton->Attachment("eyes"), "skin001/eyes_001");
    EXPECT_EQ(skeleton->Attachment("accesory_eyes"), "");
}

// A locked body blackens the whole skeleton and locked hair blackens its slot, so the two colours
// are checked apart.
TEST_F(CharacterSkinTest, ALockedSkinIsASilhouetteUntilTheSetIsPutBackOn) {
    Dress(SkinPartType::Body, "skin999", false);
    Dress(SkinPartType::Hair, "skin912", false);
    EXPECT_EQ(skeleton->color, Color::Black());
    EXPECT_EQ(skeleton->SlotColor("head"), Color::Black());
    EXPECT_TRUE(skeleton->HasAttachment("torso", "torso")) << "the default body fills in";

    // Putting the current set back on has to undo both colours and also replace the previewed
    // hair, which was never equipped.
    character->EquipCurrentSkinSet();
    EXPECT_EQ(skeleton->color, Color::White());
    EXPECT_EQ(skeleton->SlotColor("head"), Color::White());
    EXPECT_EQ(skeleton->Attachment("head"), "skin000/head_000");
}

// Three receivers are covered: the figure from the setup, a kicker that existed before the change
// and shows the ball at his foot, and a ball created afterwards.
TEST_F(CharacterSkinTest, WhatIsEquippedShowsAtOnceOnTheCharacterAndHisBall) {
    Object& kicker = Template("Prefabs/Player/Kicker").Create();
    SkinData hair{.name = "skin912", .type = SkinPartType::Hair};
    SkinData ball{.type = SkinPartType::Ball, .unlockedPreviewImage = Sprite::Load("Pictures/Player/dot")};
    // Equipping happens in the manager, and the pictures are read without a frame in between, so
    // the change must arrive at once and not with the next update.
    SkinsManager::instance()->EquipSkin(hair);
    SkinsManager::instance()->EquipSkin(ball);
    EXPECT_EQ(skeleton->Attachment("head"), "skin912/head_912");
    EXPECT_EQ(kicker.FindChild("NextBall")->Require<SpriteRenderer>().sprite.Name(), "dot");
    EXPECT_EQ(Template("Prefabs/Shots/Ball").Create<SpriteRenderer>().sprite.Name(), "dot");
}

// Plays each pose for five seconds and looks at every slot in every frame, since an animation may
// swap pictures at any moment. The first, empty name stands for no animation.
TEST_F(CharacterSkinTest, EveryPictureThatAPoseNamesExists) {
    const SkeletonData& data = *Asset<SkeletonData>::Load("Animations/Player");
    for (const char* pose : {"", "gameroom_idle", "gameroom_idle2", "gameroom_leg_swing", "gameroom_leg_kick",
                             "gameroom_throw", "win_1_2_stars", "win_3_stars", "lose"}) {
        character->ResetSkinPose(pose);
        for (int frame = 0; frame < 5 * Driver::framesPerSecond; ++frame) {
            for (const SkeletonData::Slot& slot : data.slots) {
                const std::string shown = skeleton->Attachment(slot.name);
                // An empty slot is fine; a name without a picture behind it would leave a hole in
                // the figure.
                ASSERT_TRUE(shown.empty() || skeleton->HasAttachment(slot.name, shown))
                    << pose << ": " << shown;
            }
            // Moving on one frame at a time keeps a picture that shows for a single frame from
            // being skipped.
            driver->RunFrames(1);
        }
    }
}

TEST_F(CharacterSkinTest, AForcedAttachmentWinsOverTheAnimation) {
    Object& figure = Spawn(R"({"use": "Prefabs/Player/Figure", "animationName": "win_3_stars", "components":
        {"AttachmentsSetter": {"skeleton": ".", "slot": "mouth", "attachment": "mouth_frown"}}})");
    // Before the first frame the animation's own mouth still shows, which proves that it does name
    // one and that the setter has something to win against.
    EXPECT_EQ(figure.Require<SkeletonAnimation>().Attachment("mouth"), "mouth_cheer");
    // The animation goes on setting the slot during these frames, so the setter has to come out on
    // top again and again, not just once.
    Wait(0.1);
    EXPECT_EQ(figure.Require<SkeletonAnimation>().Attachment("mouth"), "mouth_frown");
}

}  // namespace
}  // namespace gridlash
