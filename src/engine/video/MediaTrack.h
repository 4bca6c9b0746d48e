#pragma once

#include <filesystem>

#include "engine/video/FFmpeg.h"

namespace gridlash {

/// Decodes the pictures or the sound of an MP4 file, frame by frame. The file may be hostile: no other
/// container and only the usual codecs are let near it, and damage simply ends the track.
class MediaTrack {
public:
    MediaTrack(const FFmpeg& av, const std::filesystem::path& file, AVMediaType type);

    /// None once the track has ended, or when the file has no such track.
    const AVFrame* Current() const { return ended ? nullptr : frame.get(); }

    /// When the current frame is due, in seconds from the start of the file.
    double DueTime() const;
    void Advance();

private:
    bool Open(const std::filesystem::path& file, AVMediaType type);
    bool OpenDecoder();
    bool FeedDecoder();

    const FFmpeg& av;
    FFmpegOwned<AVFormatContext, &FFmpeg::avformat_close_input> container;
    FFmpegOwned<AVCodecContext, &FFmpeg::avcodec_free_context> decoder;
    FFmpegOwned<AVPacket, &FFmpeg::av_packet_free> packet;
    FFmpegOwned<AVFrame, &FFmpeg::av_frame_free> frame;
    const AVStream* stream = nullptr;
    bool ended = false;
};

}  // namespace gridlash
