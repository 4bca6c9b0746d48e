#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace gridlash {

/// Plays an MP4 file once, in real time, with its sound. The last picture stays.
class VideoPlayer : public Component {
public:
    static void Describe(Type<VideoPlayer>& type);

    /// Whether a video held in memory can be played through: its tracks can be read, its first picture
    /// decodes, and every frame it lists is there. Slow enough to keep off the game thread.
    static bool CanPlay(std::string_view bytes);

    VideoPlayer();
    ~VideoPlayer() override;

    /// Shows the first picture of the video at a file address at once; false when it has none. The texture
    /// takes the video's shape, and never grows beyond the size it has now.
    bool Play(const std::string& address, Texture targetTexture);
    void Stop();
    bool IsPlaying() const { return playback != nullptr; }

    /// Counts from the next `Play`.
    bool mute = false;

private:
    class Playback;

    void OnFrame() override;
    void OnDisable() override { Stop(); }

    std::string url;
    /// Seconds into the video.
    double time = 0;
    std::unique_ptr<Playback> playback;
};

}  // namespace gridlash
