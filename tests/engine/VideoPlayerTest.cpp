/*
 * Plays a one-second clip into render textures while recording its sound. Listen moves playback on
 * as it records, so the lengths passed to it decide which moment of the clip the next check sees.
 */
#include "engine/net/Address.h"
#include "engine/video/VideoPlayer.h"
#include "support/ListeningTest.h"

namespace gridlash {
namespace {

class VideoPlayerTest : public ListeningTest {
protected:
    /// 70 x 100 pixels: half a second of red and half a second of blue, over a steady tone.
    const std::string video = Address::OfFile(TestsFolder() / "assets/Videos/RedThenBlue.mp4");
};

TEST_F(VideoPlayerTest, PlaysPicturesAndSoundInStepAndKeepsTheLastPicture) {
    auto& player = Object::Create("Video").Add<VideoPlayer>();
    const RenderTexture screen(200, 50);
    ASSERT_TRUE(player.Play(video, screen));
    // The picture is fitted into 200 x 50 with its shape kept: the height allows a factor of 50 /
    // 100, so 70 x 100 becomes 35 x 50.
    EXPECT_EQ(screen.Size(), Vec2(35, 50));

    const Recording sound = Listen(0.45);
    EXPECT_GT(screen.Pixels().At(34, 49).r, 200);
    int risingEdges = 0;
    for (std::size_t at = sound.samples.size() - 4410; at < sound.samples.size(); ++at) {
        risingEdges += sound.samples[at - 1] < 0 && sound.samples[at] >= 0;
    }
    EXPECT_NEAR(risingEdges, 44, 1) << "a tenth of a second at 440 Hz";

    EXPECT_GT(Listen(0.15).Level(), 0.02);
    EXPECT_GT(screen.Pixels().At(34, 49).b, 200);
    // By the end of this call 0.45 + 0.15 + 0.7 = 1.3 seconds have been heard, past the end of the
    // clip.
    Listen(0.7);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_GT(screen.Pixels().At(34, 49).b, 200);
}

TEST_F(VideoPlayerTest, IsSilentWhenMutedOrDestroyed) {
    auto& player = Object::Create("Video").Add<VideoPlayer>();
    player.mute = true;
    player.Play(video, RenderTexture(70, 100));
    EXPECT_LT(Listen(0.2).Level(), 1e-3);

    player.mute = false;
    player.Play(video, RenderTexture(70, 100));
    EXPECT_GT(Listen(0.2).Level(), 0.02);
    player.Owner().Destroy();
    Listen(0.1);
    EXPECT_LT(Listen(0.1).Level(), 1e-3);
}

TEST_F(VideoPlayerTest, APlaylistInDisguiseIsNotFollowed) {
    const auto folder = scratch.Path();
    // The listed file exists and plays, so a refusal cannot be put down to a missing entry.
    std::filesystem::copy(*Address::ToFile(video), folder / "private.mp4");
    WriteTestFile(folder / "video.mp4", "ffconcat version 1.0\nfile private.mp4\n");
    auto& player = Object::Create("Video").Add<VideoPlayer>();
    EXPECT_FALSE(player.Play(Address::OfFile(folder / "video.mp4"), RenderTexture(70, 100)));
}

}  // namespace
}  // namespace gridlash
