/*
 * Checks the pool of sound sources, the profile's sound switches, gliding volume and pitch, and
 * the music playlist. Most tests read the journal, where a played sound or haptic leaves a line,
 * or look at the AudioSource that Play returns. The AudibleMusicTest cases record the real output
 * with Listen and compare loudness and treble. Audio and Profile fetch the live instances, so a
 * change to the profile affects the calls that follow.
 */
#include <set>

#include "frame/audio/AudioController.h"
#include "frame/audio/VibrationController.h"
#include "frame/profile/UserPreferences.h"
#include "support/ListeningTest.h"

namespace gridlash {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr const char* hum = "snd_drone_loop";

AudioController& Audio() {
    return *AudioController::instance();
}
PlayerData& Profile() {
    return UserPreferences::instance()->playerData;
}

using AudioControllerTest = SceneTest;
using AudibleMusicTest = ListeningTest;

TEST_F(AudioControllerTest, AnIdleSourceThatHoldsTheClipIsPreferredAndKeepsItsPitch) {
    AudioSource* first = Audio().Play("snd_button");
    AudioSource* second = Audio().Play("snd_coin");
    // The source that holds snd_coin is still busy, so the same clip needs another one.
    EXPECT_NE(Audio().Play("snd_coin"), second);
    first->SetPitch(2);
    second->SetPitch(2);
    Wait(1);

    // Once idle, the source that already holds the clip is chosen and its pitch of 2 survives. For
    // snd_win, which no source holds yet, the first one is taken over: its pitch goes back to 1
    // and its object gets the new clip's name.
    EXPECT_EQ(Audio().Play("snd_coin"), second);
    EXPECT_EQ(second->Pitch(), 2);
    EXPECT_EQ(Audio().Play("snd_win"), first);
    EXPECT_EQ(first->Pitch(), 1);
    EXPECT_EQ(first->Owner().Name(), "snd_win");
}

TEST_F(AudioControllerTest, AFullPoolDropsTheSoundEvenAfterLentSourcesWereDestroyed) {
    Object& borrower = Object::Create("Borrower");
    EXPECT_EQ(Audio().Play(hum, &borrower, false, true)->Owner().Parent(), &borrower);
    // The lent source is a child of the borrower and dies with it. The pool must still manage 25
    // sounds at once afterwards.
    borrower.Destroy();
    Wait(0.1);
    EXPECT_FALSE(Audio().IsPlaying(hum));

    std::set<AudioSource*> sources;
    for (int count = 0; count < 25; ++count) sources.insert(Audio().Play("snd_win"));
    // With 25 sounds running, the next is dropped: Play returns null and the journal gets no line,
    // so callers have to check the result.
    EXPECT_EQ(Audio().Play("snd_coin"), nullptr);
    // A set keeps one copy of each pointer, so 25 entries prove that no playing source was handed
    // out twice.
    ASSERT_EQ(sources.size(), 25u);
    for (const AudioSource* source : sources) EXPECT_TRUE(source && source->IsPlaying());
    EXPECT_EQ(JournalCount("sound snd_coin"), 0);
}

TEST_F(AudioControllerTest, LoopsOutliveTheSceneUntilStoppedAndThenFreeTheirSources) {
    AudioSource* first = Audio().Play(hum, nullptr, false, true);
    Audio().Play(hum, nullptr, false, true);
    Play("scene Empty\nwait 5");
    EXPECT_TRUE(Audio().IsPlaying(hum));

    // One call stops both loops of this name, and the first source can then be lent again.
    Audio().StopSounds(hum);
    EXPECT_FALSE(Audio().IsPlaying(hum));
    EXPECT_EQ(Audio().Play(hum, nullptr, false, true), first);
    EXPECT_TRUE(first->IsPlaying());
}

TEST_F(AudioControllerTest, TheProfileSwitchesGateEffectsAndHaptics) {
    const auto makeNoise = [this] {
        journal.clear();
        Spawn(R"({"components": {"PlaySound": {"clip": "snd_goal", "playOnEnable": true}}})");
        // Without playOnEnable this component stays silent, so it must not show up in the journal
        // in either round.
        Spawn(R"({"components": {"PlaySound": {"clip": "snd_win"}}})");
        Audio().Play("snd_unknown");
        VibrationController::Haptic(HapticPattern::HeavyImpact);
        VibrationController::Vibrate();
    };
    Profile().sound = false;
    makeNoise();
    EXPECT_THAT(journal, ElementsAre("haptic HeavyImpact", "haptic Vibrate"));
    // With sound off, even the unknown clip goes unreported; the error appears only in the second
    // round.
    EXPECT_THAT(errors, ElementsAre());

    Profile().sound = true;
    Profile().vibration = false;
    makeNoise();
    EXPECT_THAT(journal, ElementsAre("sound snd_goal"));
    EXPECT_THAT(errors, ElementsAre("No SoundClip with name = snd_unknown"));
}

TEST_F(AudioControllerTest, VolumeAndPitchGlideInRealTime) {
    AudioSource* source = Audio().Play(hum, nullptr, false, true);
    // Game time stands still from here, so the glide has to run on real time.
    Time::SetScale(0);
    Audio().SetClipVolume(0.2f, 30, hum);
    Wait(0.5);
    // Half a second takes the volume halfway from 1 to 0.2: 1 - 0.8 / 2 = 0.6. Soon after one
    // second it is exactly 0.2.
    EXPECT_NEAR(source->Volume(), 0.6, 0.02);
    Wait(0.55);
    EXPECT_EQ(source->Volume(), 0.2f);

    Audio().SetPitch(3, 0.5f, source);
    // Neither call jumps to its target. The first moves the pitch up by 0.1 from 1, the second
    // back down by 0.1.
    EXPECT_NEAR(source->Pitch(), 1.1, 1e-4);
    Audio().SetPitch(0.6f, 0.1f, source);
    EXPECT_NEAR(source->Pitch(), 1, 1e-4);
}

TEST_F(AudioControllerTest, ThePlaylistWrapsAndKeepsItsOrderWhenRestartedBetweenTracks) {
    Time::SetScale(0);
    Audio().PlayBackgroundMusicInLoop(1);
    Wait(1);
    Audio().background->Stop();
    journal.clear();

    // Index 3 is the fourth track, and the list wraps from there to the first. The call with 2
    // comes while that track is already chosen and must neither replace it nor start a second
    // sequence.
    Audio().PlayBackgroundMusicInLoop(3);
    Audio().PlayBackgroundMusicInLoop(2);
    Wait(Audio().GetClip("msc_game_4").Length() + Audio().GetClip("msc_game_1").Length() + 1);
    EXPECT_THAT(journal, ElementsAre("sound msc_game_4", "sound msc_game_1", "sound msc_game_2"));
    EXPECT_EQ(Audio().GetBackground(), "msc_game_2");
}

TEST_F(AudioControllerTest, TwoClipsOfOneNameAreAFaultInTheLibrary) {
    // The file has to be replaced before the first call of Audio, which creates the controller and
    // reads the library.
    AddAsset("AudioLibrary.json", R"({"clips": ["Sounds/snd_win", "Sounds/snd_coin", "Sounds/snd_win"]})");
    EXPECT_THAT([] { Audio(); }, ThrowsMessage<ContentError>(HasSubstr("snd_win")));
}

TEST_F(AudioControllerTest, TheLibraryHoldsEverySoundFileAndTakesWithoutGaps) {
    for (const std::string& path : Resources::List("Sounds", ".ogg")) {
        EXPECT_GT(Audio().GetClip(AudioClip::Load(path).Name()).Length(), 0) << path;
    }
    for (const std::string prefix : {"snd_death_enemy_", "snd_death_BIG_", "snd_lighting_bolt_ricochet_"}) {
        const int takes = Audio().CalculateSoundCount(prefix);
        EXPECT_GE(takes, 2) << prefix;
        // Takes are numbered from 1 without padding, so a missing number below the count would
        // fail here.
        for (int take = 1; take <= takes; ++take) EXPECT_TRUE(Audio().GetClip(prefix + std::to_string(take)));
    }
}

TEST_F(AudibleMusicTest, ItFadesInAndIsQuieterAndDullerInALevel) {
    // Each take is the opening of the same track, so levels can be compared.
    const auto restart = [] {
        Audio().background->Stop();
        Audio().PlayBackgroundMusicInLoop(0);
    };
    restart();
    // A fade time of 0 skips the fade-in, which gives a full-volume opening to measure the faded
    // one against.
    Audio().SetBackgroundVolume(1, 0);
    const Recording plainOpening = Listen(0.05);
    // Half a second is thrown away before each long recording, so that fades are over and the same
    // stretch of the track is compared.
    Listen(0.45);
    const Recording plain = Listen(5);
    ASSERT_GT(plain.Level(), 0.01);

    restart();
    EXPECT_LT(Listen(0.05).Level(), plainOpening.Level() * 0.6);
    Listen(0.45);
    EXPECT_NEAR(Listen(5).Level() / plain.Level(), 1, 0.01);

    restart();
    Audio().SetBackgroundVolume(0.37f, 0);
    Audio().SetBackgroundLowPassFilter(1610);
    Listen(0.5);
    const Recording muffled = Listen(5);
    EXPECT_NEAR(muffled.Level() / plain.Level(), 0.37, 0.03);
    // The volume alone would leave 0.37 of the treble. Less than a quarter of that, about 0.09,
    // can only come from the filter.
    EXPECT_LT(muffled.Treble().Level() / plain.Treble().Level(), 0.37 / 4);

    restart();
    // Volume isn't set again here, so a ratio near 1 also shows that a restart returns to full
    // volume.
    Audio().ResetBackgroundLowPassFilter();
    Listen(0.5);
    EXPECT_NEAR(Listen(5).Treble().Level() / plain.Treble().Level(), 1, 0.01);
}

TEST_F(AudibleMusicTest, SwitchedOffItRunsUnheard) {
    Profile().music = false;
    Audio().PlayBackgroundMusicInLoop(0);
    // Setting a volume must not override the switch: the track keeps running but can't be heard.
    Audio().SetBackgroundVolume(0.37f, 0);
    EXPECT_LT(Listen(2).Level(), 1e-4);
    EXPECT_TRUE(Audio().IsBackgroundPlaying());

    Profile().music = true;
    // Changing the profile isn't enough for music that already runs; this call applies the switch.
    Audio().EnableDisableMusic();
    EXPECT_GT(Listen(2).Level(), 0.01);

    Profile().music = false;
    Audio().EnableDisableMusic();
    // Leaves time for the music to fade out before the silence is measured.
    Listen(0.4);
    EXPECT_LT(Listen(1).Level(), 1e-4);
}

}  // namespace
}  // namespace gridlash
