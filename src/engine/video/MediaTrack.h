#pragma once

#include <filesystem>
#include <string_view>

#include "engine/video/FFmpeg.h"

namespace gridlash {

/// Decodes the pictures or the sound of an MP4 file, frame by frame. The file may be hostile: no other
/// container and only the usual codecs are let near it, and damage simply ends the track.
class MediaTrack {
public:
    MediaTrack(const FFmpeg& av, const std::filesystem::path& file, AVMediaType type);
    /// From a file held in memory, which must outlive the track.
    MediaTrack(const FFmpeg& av, std::string_view bytes, AVMediaType type);
    ~MediaTrack();

    /// None once the track has ended, or when the file has no such track.
    const AVFrame* Current() const { return ended ? nullptr : frame.get(); }

    /// When the current frame is due, in seconds from the start of the file.
    double DueTime() const;
    void Advance();

    /// Whether every frame that the file lists, of any track, lies within its first `size` bytes: a file cut
    /// short lists frames beyond its end.
    bool HoldsAllItLists(std::size_t size) const;

private:
    struct MemoryInput;

    bool Open(const std::filesystem::path& file, AVMediaType type);
    bool Open(AVFormatContext* opened, const char* address, AVMediaType type);
    bool OpenDecoder();
    bool FeedDecoder();

    const FFmpeg& av;
    /// Outlives the container that reads it.
    std::unique_ptr<MemoryInput> memory;
    FFmpegOwned<AVFormatContext, &FFmpeg::avformat_close_input> container;
    FFmpegOwned<AVCodecContext, &FFmpeg::avcodec_free_context> decoder;
    FFmpegOwned<AVPacket, &FFmpeg::av_packet_free> packet;
    FFmpegOwned<AVFrame, &FFmpeg::av_frame_free> frame;
    const AVStream* stream = nullptr;
    bool ended = false;
};

}  // namespace gridlash
