#include "engine/video/MediaTrack.h"

#include <algorithm>
#include <array>
#include <span>

namespace gridlash {
namespace {

constexpr std::int64_t maxPixels = 3840 * 2176;
constexpr std::array allowedCodecs{AV_CODEC_ID_H264, AV_CODEC_ID_HEVC, AV_CODEC_ID_MPEG4, AV_CODEC_ID_VP9,
                                   AV_CODEC_ID_AAC,  AV_CODEC_ID_MP3,  AV_CODEC_ID_OPUS};

/// A decoder that has swallowed this many packets without a frame is not going to give one.
constexpr int maxPacketsPerFrame = 600;

}  // namespace

MediaTrack::MediaTrack(const FFmpeg& av, const std::filesystem::path& file, AVMediaType type)
    : av(av), packet(av.av_packet_alloc()), frame(av.av_frame_alloc()) {
    ended = !packet || !frame || !Open(file, type) || !OpenDecoder();
    Advance();
}

bool MediaTrack::Open(const std::filesystem::path& file, AVMediaType type) {
    AVFormatContext* opened = nullptr;
    const std::string address = "file:" + file.native();
    if (av.avformat_open_input(&opened, address.c_str(), av.av_find_input_format("mp4"), nullptr) < 0) {
        return false;
    }
    container.reset(opened);

    for (AVStream* candidate : std::span(opened->streams, opened->nb_streams)) {
        if (!stream && candidate->codecpar->codec_type == type) stream = candidate;
        if (candidate != stream) candidate->discard = AVDISCARD_ALL;
    }
    return stream != nullptr;
}

bool MediaTrack::OpenDecoder() {
    if (std::ranges::count(allowedCodecs, stream->codecpar->codec_id) == 0) return false;
    const AVCodec* codec = av.avcodec_find_decoder(stream->codecpar->codec_id);
    if (codec) decoder.reset(av.avcodec_alloc_context3(codec));
    if (!decoder || av.avcodec_parameters_to_context(decoder.get(), stream->codecpar) < 0) return false;

    decoder->max_pixels = maxPixels;
    decoder->pkt_timebase = stream->time_base;
    return av.avcodec_open2(decoder.get(), codec, nullptr) == 0;
}

double MediaTrack::DueTime() const {
    return static_cast<double>(frame->best_effort_timestamp) * av_q2d(stream->time_base);
}

void MediaTrack::Advance() {
    for (int packets = 0; !ended; ++packets) {
        const int result = av.avcodec_receive_frame(decoder.get(), frame.get());
        if (result == 0) return;
        ended = result != AVERROR(EAGAIN) || packets == maxPacketsPerFrame || !FeedDecoder();
    }
}

bool MediaTrack::FeedDecoder() {
    // At the end of the file an empty packet brings out the frames that the decoder still holds.
    if (av.av_read_frame(container.get(), packet.get()) < 0) {
        return av.avcodec_send_packet(decoder.get(), nullptr) == 0;
    }
    const bool isOurs = packet->stream_index == stream->index;
    const bool accepted = !isOurs || av.avcodec_send_packet(decoder.get(), packet.get()) == 0;
    av.av_packet_unref(packet.get());
    return accepted;
}

}  // namespace gridlash
