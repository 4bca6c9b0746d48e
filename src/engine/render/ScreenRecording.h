#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/GraphicsDevice.h"

namespace gridlash {

/// Keeps what is painted on the screen in a frame until it goes to the device, so that the textures it shows
/// can be drawn first, what a later cover hides is left out, and what stands still is sent as one picture.
class ScreenRecording final : public GraphicsDevice {
public:
    void Begin(const Texture&, Pixel background) override { this->background = background; }
    void DrawTriangles(std::span<const Vertex> drawn, const Texture& texture, PixelBox clip) override;
    bool TakesDrawingsApart() const override { return true; }

    /// Drops what lies under rectangles that together cover the whole screen in opaque colours, such as the
    /// backdrop of a screen laid over another. The pixels stay the same; the device fills fewer.
    void LeaveOutWhatIsHidden();

    bool Shows(const Texture& texture) const;

    /// Where runs of batches were sent in the device's last frame as well, and pictures of them would at
    /// least halve the pixels that they fill, draws them into those pictures once and sends the pictures
    /// instead for as long as the runs stay the same: the two that spare the most, at most. The picture of
    /// a run at the bottom starts from the background and has the very pixels of the screen; one higher up
    /// is laid over what lies below, which may round a channel by one.
    void ReuseWhatStandsStill(GraphicsDevice& device);

    /// Sends the frame, each run of drawings that share a texture and a clip as one batch, and forgets it.
    void SendTo(GraphicsDevice& device);

private:
    struct Batch {
        std::size_t first;
        std::size_t count;
        Texture texture;
        PixelBox clip;
        std::uint64_t key = 0;
    };

    /// The batches from `first` up to `end`, which a picture of `box` would show.
    struct Run {
        std::size_t first = 0;
        std::size_t end = 0;
        PixelBox box;
        double pixels = 0;
        double spared = 0;
        /// The picture already drawn of it.
        std::optional<std::size_t> kept;
    };

    /// A run of batches drawn into a picture of its box, and what it showed.
    struct StillPicture {
        RenderTexture picture;
        std::vector<Batch> batches;
        std::vector<Vertex> vertices;
        bool fromBackground = false;
        Pixel background;
        PixelBox box;
        double pixels = 0;
        double spared = 0;
    };

    std::span<const Vertex> VerticesOf(const Batch& batch) const {
        return std::span(vertices).subspan(batch.first, batch.count);
    }

    /// Those that stand still, each as long as it goes.
    std::vector<Run> StillRuns() const;
    std::vector<Run> ChooseStillRuns() const;
    std::optional<std::size_t> FindStillPicture(const StillPicture& picture) const;
    /// A texture that holds a picture of `box`: the smallest spare that does, or a new one of about its size.
    RenderTexture PictureFor(const PixelBox& box);
    StillPicture DrawStillPicture(const Run& run, RenderTexture picture, GraphicsDevice& device) const;
    void SendPictureInstead(std::size_t first, const StillPicture& still);

    /// Sends drawings that follow one another with one texture and one clip as one batch, into a picture
    /// whose top left corner lies at `origin` on the screen.
    void SendJoined(std::span<const Batch> drawings, GraphicsDevice& device, glm::ivec2 origin = {}) const;

    /// The room kept is what the busiest frame of the last second needed.
    void GiveBackRoom();

    Pixel background;
    // Every batch's vertices, one after the other; reused from frame to frame.
    std::vector<Vertex> vertices;
    std::vector<Batch> batches;
    std::size_t busiest = 0;
    int frames = 0;

    /// A picture no longer shown, since that frame.
    struct Spare {
        RenderTexture picture;
        std::uint64_t since = 0;
    };

    // What the device that the last frame went to was sent, and kept.
    std::uint64_t deviceId = 0;
    glm::ivec2 screenPixels{0};
    std::vector<std::uint64_t> lastKeys;
    std::vector<StillPicture> still;
    std::vector<Spare> spare;
    std::uint64_t framesDrawn = 0;
};

}  // namespace gridlash
