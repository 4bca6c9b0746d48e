#pragma once

// For the video player's source files only: it brings FFmpeg's headers in.

#include <memory>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#define GRIDLASH_FFMPEG_FUNCTIONS(X)    \
    X(av_channel_layout_default)        \
    X(av_frame_alloc)                   \
    X(av_freep)                         \
    X(av_malloc)                        \
    X(av_frame_free)                    \
    X(av_log_set_level)                 \
    X(av_packet_alloc)                  \
    X(av_packet_free)                   \
    X(av_packet_unref)                  \
    X(av_find_input_format)             \
    X(av_read_frame)                    \
    X(avformat_alloc_context)           \
    X(avformat_close_input)             \
    X(avformat_index_get_entries_count) \
    X(avformat_index_get_entry)         \
    X(avformat_open_input)              \
    X(avio_alloc_context)               \
    X(avio_context_free)                \
    X(avcodec_alloc_context3)           \
    X(avcodec_find_decoder)             \
    X(avcodec_free_context)             \
    X(avcodec_open2)                    \
    X(avcodec_parameters_to_context)    \
    X(avcodec_receive_frame)            \
    X(avcodec_send_packet)              \
    X(swr_alloc)                        \
    X(swr_convert_frame)                \
    X(swr_free)                         \
    X(sws_freeContext)                  \
    X(sws_getCachedContext)             \
    X(sws_scale)

namespace gridlash {

/// FFmpeg's functions, loaded when the first video plays. Linked in, the hundred libraries behind them
/// would cost every start of the game some 45 ms and 18 MiB.
struct FFmpeg {
    /// None, and a warning the first time, when the libraries are not installed.
    static const FFmpeg* Load();

// NOLINTNEXTLINE(bugprone-macro-parentheses): the argument is the name being declared.
#define GRIDLASH_DECLARE(name) decltype(&::name) name = nullptr;
    GRIDLASH_FFMPEG_FUNCTIONS(GRIDLASH_DECLARE)
#undef GRIDLASH_DECLARE
};

/// Frees with one of the functions that take the address of the pointer.
template <auto Function>
struct FFmpegReleaser {
    void operator()(auto* handle) const { (FFmpeg::Load()->*Function)(&handle); }
};

template <class T, auto Function>
using FFmpegOwned = std::unique_ptr<T, FFmpegReleaser<Function>>;

}  // namespace gridlash
