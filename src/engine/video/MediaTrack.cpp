/*
 * Decodes one video or audio track of an MP4, read from a file or from memory, a frame at a time.
 * A constructor opens the container, picks the stream, opens its decoder and calls Advance, so the
 * first frame is ready at once. Each further Advance replaces `frame` with the next one. Failure
 * and the normal end both set `ended`, after which Advance does nothing.
 */
#include "engine/video/MediaTrack.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>

namespace gridlash {
namespace {

constexpr std::int64_t maxPixels = 3840 * 2176;
constexpr std::array allowedCodecs{AV_CODEC_ID_H264, AV_CODEC_ID_HEVC, AV_CODEC_ID_MPEG4, AV_CODEC_ID_VP9,
                                   AV_CODEC_ID_AAC,  AV_CODEC_ID_MP3,  AV_CODEC_ID_OPUS};

/// A decoder that has swallowed this many packets without a frame is not going to give one.
constexpr int maxPacketsPerFrame = 600;

constexpr int memoryBufferSize = 32 << 10;

}  // namespace

/// Hands the container the bytes of a file held in memory.
struct MediaTrack::MemoryInput {
    MemoryInput(const FFmpeg& av, std::string_view bytes) : av(av), bytes(bytes) {
        auto* buffer = static_cast<std::uint8_t*>(av.av_malloc(memoryBufferSize));
        if (buffer) io = av.avio_alloc_context(buffer, memoryBufferSize, 0, this, Read, nullptr, Seek);
        // Without a context the buffer still belongs to this object. `io` then stays null, which
        // the constructor of MediaTrack takes as a failure.
        if (!io) av.av_freep(&buffer);
    }

    ~MemoryInput() {
        if (!io) return;
        // FFmpeg may have replaced the buffer since, so the one to free is the context's, not the
        // one first allocated. Freeing the context does not free it.
        av.av_freep(&io->buffer);
        av.avio_context_free(&io);
    }

    static int Read(void* opaque, std::uint8_t* buffer, int size) {
        auto& input = *static_cast<MemoryInput*>(opaque);
        // Seek keeps `at` within the bytes, so this subtraction cannot wrap around. With 100 bytes
        // left a larger request gets 100, and the next one the end of the file.
        const std::size_t count = std::min<std::size_t>(size, input.bytes.size() - input.at);
        if (count == 0) return AVERROR_EOF;
        std::copy_n(input.bytes.data() + input.at, count, buffer);
        input.at += count;
        return static_cast<int>(count);
    }

    static std::int64_t Seek(void* opaque, std::int64_t offset, int whence) {
        auto& input = *static_cast<MemoryInput*>(opaque);
        const auto size = static_cast<std::int64_t>(input.bytes.size());
        // FFmpeg asks for the size this way; the position must not move.
        if ((whence & AVSEEK_SIZE) != 0) return size;
        const std::int64_t base = whence == SEEK_CUR   ? static_cast<std::int64_t>(input.at)
                                  : whence == SEEK_END ? size
                                                       : 0;
        // The position just past the last byte is allowed, and a refused seek leaves `at` as it
        // was.
        if (base + offset < 0 || base + offset > size) return AVERROR(EINVAL);
        input.at = static_cast<std::size_t>(base + offset);
        return base + offset;
    }

    const FFmpeg& av;
    std::string_view bytes;
    std::size_t at = 0;
    AVIOContext* io = nullptr;
};

MediaTrack::MediaTrack(const FFmpeg& av, const std::filesystem::path& file, AVMediaType type)
    : av(av), packet(av.av_packet_alloc()), frame(av.av_frame_alloc()) {
    // Each step needs the one before it, so the first failure skips the rest.
    ended = !packet || !frame || !Open(file, type) || !OpenDecoder();
    Advance();
}

MediaTrack::MediaTrack(const FFmpeg& av, std::string_view bytes, AVMediaType type)
    : av(av),
      memory(std::make_unique<MemoryInput>(av, bytes)),
      packet(av.av_packet_alloc()),
      frame(av.av_frame_alloc()) {
    AVFormatContext* opened = packet && frame && memory->io ? av.avformat_alloc_context() : nullptr;
    // Set before opening, so that FFmpeg reads through MemoryInput. That holds only a view, so the
    // caller's bytes must outlive the track.
    if (opened) opened->pb = memory->io;
    ended = !opened || !Open(opened, nullptr, type) || !OpenDecoder();
    Advance();
}

MediaTrack::~MediaTrack() = default;

bool MediaTrack::Open(const std::filesystem::path& file, AVMediaType type) {
    // The prefix keeps FFmpeg from taking a colon in the path for the end of a protocol's name.
    const std::string address = "file:" + file.native();
    return Open(nullptr, address.c_str(), type);
}

bool MediaTrack::Open(AVFormatContext* opened, const char* address, AVMediaType type) {
    // A context that fails to open is freed by FFmpeg.
    if (av.avformat_open_input(&opened, address, av.av_find_input_format("mp4"), nullptr) < 0) return false;
    container.reset(opened);

    for (AVStream* candidate : std::span(opened->streams, opened->nb_streams)) {
        if (!stream && candidate->codecpar->codec_type == type) stream = candidate;
        // The first stream of the wanted type wins; the demuxer may drop the packets of the
        // others.
        if (candidate != stream) candidate->discard = AVDISCARD_ALL;
    }
    return stream != nullptr;
}

bool MediaTrack::OpenDecoder() {
    if (std::ranges::count(allowedCodecs, stream->codecpar->codec_id) == 0) return false;
    const AVCodec* codec = av.avcodec_find_decoder(stream->codecpar->codec_id);
    if (codec) decoder.reset(av.avcodec_alloc_context3(codec));
    if (!decoder || av.avcodec_parameters_to_context(decoder.get(), stream->codecpar) < 0) return false;

    // The limit must be in place before the decoder opens; larger pictures are then refused.
    decoder->max_pixels = maxPixels;
    decoder->pkt_timebase = stream->time_base;
    return av.avcodec_open2(decoder.get(), codec, nullptr) == 0;
}

double MediaTrack::DueTime() const {
    // A timestamp of 45000 in units of 1/90000 s is due at 0.5 s. It needs a stream and a decoded
    // frame.
    return static_cast<double>(frame->best_effort_timestamp) * av_q2d(stream->time_base);
}

void MediaTrack::Advance() {
    for (int packets = 0; !ended; ++packets) {
        // Asks for a frame before feeding, since one packet can yield several. The call first
        // drops what `frame` held, so the previous picture is gone even if no new one comes.
        const int result = av.avcodec_receive_frame(decoder.get(), frame.get());
        if (result == 0) return;
        // Only EAGAIN means that the decoder wants more input; any other error, or its end of
        // file, ends the track.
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
    // The decoder keeps its own reference to what it accepts, so the packet is released here,
    // whichever stream it came from.
    av.av_packet_unref(packet.get());
    return accepted;
}

bool MediaTrack::HoldsAllItLists(std::size_t size) const {
    if (!container) return false;
    for (AVStream* track : std::span(container->streams, container->nb_streams)) {
        const int count = av.avformat_index_get_entries_count(track);
        for (int index = 0; index < count; ++index) {
            const AVIndexEntry* entry = av.avformat_index_get_entry(track, index);
            // An entry of 200 bytes at 900 needs 1100, so a file cut off at 1000 fails. Tracks
            // that are not decoded are checked as well.
            if (!entry || entry->pos < 0 || std::cmp_greater(entry->pos + entry->size, size)) return false;
        }
    }
    return true;
}

}  // namespace gridlash
