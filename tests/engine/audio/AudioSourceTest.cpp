/*
 * Checks clips, sources and raw voices in two settings: on a plain scene, where play state and
 * errors are looked at, and on one that records, where the loudness of what Listen returns is
 * judged. The expected times come from a hum of two seconds or from computed tones, less what has
 * already been played.
 */
#include <numbers>

#include "engine/audio/AudioSource.h"
#include "support/ListeningTest.h"

namespace gridlash {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr double silence = 1e-4;
constexpr PcmFormat toneFormat{.channels = 1, .rate = 44100};

/// Its clip is a steady hum of two seconds.
AudioSource& HummingSource() {
    AudioSource& source = Object::Create("Hum").Add<AudioSource>();
    source.SetClip(AudioClip::Load("Sounds/snd_laser_idle_loop"));
    return source;
}

std::vector<std::int16_t> Tone(double hertz, double seconds) {
    std::vector<std::int16_t> samples(std::lround(seconds * toneFormat.rate));
    for (std::size_t index = 0; index < samples.size(); ++index) {
        const double time = static_cast<double>(index) / toneFormat.rate;
        samples[index] = static_cast<std::int16_t>(16000 * std::sin(2 * std::numbers::pi * hertz * time));
    }
    return samples;
}

using SilentAudioTest = SceneTest;
using AudibleAudioTest = ListeningTest;

TEST_F(SilentAudioTest, AClipTakesItsRealTimeThroughPausesAndPitchChanges) {
    AudioSource& source = HummingSource();
    Time::SetScale(0);
    source.Play();
    Wait(1);
    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    Wait(3);

    source.Play();
    source.SetPitch(2);
    // One second of the hum was played before the pause, despite the time scale of 0, and the
    // paused seconds used up nothing. The last second takes half as long at pitch 2, so it still
    // sounds at 0.45 and is over at 0.55.
    Wait(0.45);
    EXPECT_TRUE(source.IsPlaying());
    Wait(0.1);
    EXPECT_FALSE(source.IsPlaying());

    source.SetLoop(true);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(SilentAudioTest, AMissingOrBrokenFileIsNamed) {
    AddAsset("Sounds/broken.ogg", "not a sound");
    EXPECT_THAT([] { AudioClip::Load("Sounds/absent"); },
                ThrowsMessage<ContentError>(HasSubstr("absent.ogg")));
    EXPECT_THAT([] { AudioClip::Load("Sounds/broken").Length(); },
                ThrowsMessage<ContentError>(HasSubstr("broken.ogg")));
}

TEST_F(AudibleAudioTest, ALoopGoesOnWithoutAGapUntilItsObjectIsSwitchedOff) {
    AudioSource& source = HummingSource();
    source.SetLoop(true);
    source.Play();
    const double level = Listen(2).Level();
    ASSERT_GT(level, silence);
    // Each recording is as long as the clip, so it holds one full round wherever it starts, and
    // equal levels mean that the seam adds no gap.
    for (int round = 0; round < 3; ++round) EXPECT_NEAR(Listen(2).Level(), level, level * 0.002);

    source.Owner().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_LT(Listen(0.2).Level(), silence);
}

TEST_F(AudibleAudioTest, MutePauseAndPitchAreHeard) {
    AudioSource& source = HummingSource();
    source.SetMuted(true);
    source.Play();
    EXPECT_LT(Listen(0.5).Level(), silence);
    source.SetMuted(false);
    EXPECT_GT(Listen(0.5).Level(), silence);
    source.Pause();
    EXPECT_LT(Listen(2).Level(), silence);

    source.SetPitch(2);
    source.Play();
    Listen(0.4);
    // Muted time counts as played: 0.5 muted and 0.5 heard leave one second, which lasts 0.5 at
    // pitch 2. This window runs from 0.4 to 0.55 and still catches the end.
    EXPECT_GT(Listen(0.15).Level(), silence);
    EXPECT_LT(Listen(0.2).Level(), silence);
}

TEST_F(AudibleAudioTest, AVoiceGoesOnAfterRunningDryAndOutlivesItsOutput) {
    Voice voice;
    for (int round = 0; round < 2; ++round) {
        voice.Queue(Tone(440, 0.2), toneFormat);
        voice.Queue(Tone(440, 0.3), toneFormat);
        Listen(0.4);
        // The two pieces play one after the other, so of 0.2 + 0.3 seconds 0.1 is left after 0.4.
        EXPECT_NEAR(voice.SecondsQueued(), 0.1, 0.01);
        EXPECT_GT(Listen(0.15).Level(), silence);
        EXPECT_LT(Listen(0.2).Level(), silence);
    }

    output.reset();
    voice.Queue(Tone(440, 0.2), toneFormat);
    EXPECT_EQ(voice.SecondsQueued(), 0);
}

TEST_F(AudibleAudioTest, TheLowPassHalvesThePowerAtItsCutoff) {
    const auto levelOf = [this](double hertz, std::optional<float> cutoff) {
        Voice voice;
        voice.SetLowPass(cutoff);
        voice.Queue(Tone(hertz, 0.5), toneFormat);
        return Listen(0.4).Level();
    };
    const auto passed = [&](double hertz) { return levelOf(hertz, 1610) / levelOf(hertz, std::nullopt); };
    EXPECT_NEAR(passed(300), 1, 0.02);
    EXPECT_NEAR(passed(1610), std::sqrt(0.5), 0.06);
    // 6440 is four times the cutoff: a second-order Butterworth filter leaves 1 / sqrt(1 + 4^4),
    // about 0.06, while a first-order one would leave about 0.24.
    EXPECT_LT(passed(6440), 0.08);
}

}  // namespace
}  // namespace gridlash
