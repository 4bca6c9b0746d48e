/*
 * Plays one video file by pulling decoded frames from two MediaTracks, one for pictures and one
 * for sound, against a clock that OnFrame advances by real time. Play builds a Playback and shows
 * the first picture at once; OnFrame then calls CatchUp, which scales due pictures into the target
 * texture and queues converted sound on the Voice. The run ends when both tracks are used up and
 * the Voice has played out its queue.
 */
#include "engine/video/VideoPlayer.h"

#include <optional>

#include "engine/audio/Voice.h"
#include "engine/net/Address.h"
#include "engine/video/MediaTrack.h"

namespace gridlash {
namespace {

constexpr PcmFormat soundFormat{.channels = 2, .rate = 44100};

/// Sound is queued this many seconds early, so that a slow frame does not tear it.
constexpr double soundLead = 0.25;

/// Bounds the work of one frame, whatever the file's time stamps say.
constexpr int maxPicturesPerFrame = 4;
// Pieces of 1024 samples at 44100 a second make 32 of them about 0.74 seconds, more than the half
// second at which CatchUp stops queueing.
constexpr int maxSoundPiecesPerFrame = 32;

/// The scaler writes whole vectors, so a row needs room to run over.
constexpr int rowAlignment = 16;

}  // namespace

/// One run through one file.
class VideoPlayer::Playback {
public:
    // The size is read through `this->target` because the parameter has been moved from by then;
    // this relies on `target` being declared before `largestSize`. Without an audio output `sound`
    // stays empty, so the run ends with the pictures.
    Playback(const FFmpeg& av, const std::filesystem::path& file, Texture target, bool withSound)
        : av(av),
          target(std::move(target)),
          largestSize(this->target.Size()),
          pictures(av, file, AVMEDIA_TYPE_VIDEO) {
        if (withSound && voice.HasOutput()) sound.emplace(av, file, AVMEDIA_TYPE_AUDIO);
    }

    // The scaler is a raw pointer, unlike the other FFmpeg objects here, so it must be freed by
    // hand; null is accepted.
    ~Playback() { av.sws_freeContext(scaler); }

    bool ShowNextPicture();
    void CatchUp(double time);
    bool IsOver() const { return !pictures.Current() && !HasSoundLeft() && voice.SecondsQueued() == 0; }

private:
    bool HasSoundLeft() const { return sound && sound->Current(); }
    void QueueSound(const AVFrame& piece);

    const FFmpeg& av;
    Texture target;
    Vec2 largestSize;
    MediaTrack pictures;
    SwsContext* scaler = nullptr;

    Voice voice;
    std::optional<MediaTrack> sound;
    FFmpegOwned<SwrContext, &FFmpeg::swr_free> resampler{av.swr_alloc()};
};

bool VideoPlayer::Playback::ShowNextPicture() {
    const AVFrame* frame = pictures.Current();
    if (!frame) return false;

    // Shrinks to fit the first texture size but never enlarges: 1920x1080 into 1024x1024 gives
    // ratios 0.53 and 0.95, the smaller wins, and the picture becomes 1024x576. The outer max
    // keeps a very flat picture at least one pixel high.
    const Vec2 ownSize(frame->width, frame->height);
    const Vec2 ratio = largestSize / ownSize;
    const Vec2 size = glm::max(glm::round(ownSize * std::min({ratio.x, ratio.y, 1.0f})), 1.0f);
    Bitmap bitmap(static_cast<int>(size.x), static_cast<int>(size.y));
    // Returns the same context while sizes and format stay the same, and otherwise frees the old
    // one, so the result must replace `scaler`.
    scaler = av.sws_getCachedContext(scaler, frame->width, frame->height,
                                     static_cast<AVPixelFormat>(frame->format), bitmap.width, bitmap.height,
                                     AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (scaler) {
        // A width of 1001 is padded to 1008 and one spare row is added; the rows are then copied
        // without their padding.
        Bitmap padded(FFALIGN(bitmap.width, rowAlignment), bitmap.height + 1);
        std::uint8_t* const planes[4] = {&padded.pixels.front().r};
        const int strides[4] = {padded.width * static_cast<int>(sizeof(Pixel))};
        av.sws_scale(scaler, frame->data, frame->linesize, 0, frame->height, planes, strides);
        for (int y = 0; y < bitmap.height; ++y) std::copy_n(&padded.At(0, y), bitmap.width, &bitmap.At(0, y));
        target.SetPixels(std::move(bitmap));
    }
    // Advances even when scaling failed, so that CatchUp cannot stall on one picture.
    pictures.Advance();
    return scaler != nullptr;
}

// After a hitch that leaves six pictures due, four are shown in this call and two in the next.
// Sound stops at the first piece due over 0.25 seconds ahead, or once over 0.5 seconds are queued.
void VideoPlayer::Playback::CatchUp(double time) {
    for (int count = 0; count < maxPicturesPerFrame && pictures.Current() && pictures.DueTime() <= time;
         ++count) {
        ShowNextPicture();
    }
    for (int count = 0; count < maxSoundPiecesPerFrame && HasSoundLeft(); ++count) {
        if (sound->DueTime() > time + soundLead || voice.SecondsQueued() > 2 * soundLead) break;
        QueueSound(*sound->Current());
        sound->Advance();
    }
}

void VideoPlayer::Playback::QueueSound(const AVFrame& piece) {
    const FFmpegOwned<AVFrame, &FFmpeg::av_frame_free> converted(av.av_frame_alloc());
    if (!converted || !resampler) return;
    converted->format = AV_SAMPLE_FMT_S16;
    converted->sample_rate = soundFormat.rate;
    av.av_channel_layout_default(&converted->ch_layout, soundFormat.channels);
    // The first call sets the resampler up from the two frames and allocates the output samples. A
    // piece that cannot be converted is dropped.
    if (av.swr_convert_frame(resampler.get(), converted.get(), &piece) != 0) return;

    const auto* samples = reinterpret_cast<const std::int16_t*>(converted->data[0]);
    // `nb_samples` counts per channel, so 1024 of them are 2048 interleaved values.
    voice.Queue({samples, static_cast<std::size_t>(converted->nb_samples) * soundFormat.channels},
                soundFormat);
}

void VideoPlayer::Describe(Type<VideoPlayer>& type) {
    type.Field("mute", &VideoPlayer::mute);
    type.State("url", &VideoPlayer::url);
    type.State("time", &VideoPlayer::time);
    type.State("isPlaying", &VideoPlayer::IsPlaying);
    type.Operation("Stop", &VideoPlayer::Stop);
}

bool VideoPlayer::CanPlay(std::string_view bytes) {
    const FFmpeg* av = FFmpeg::Load();
    if (!av) return false;
    const MediaTrack pictures(*av, bytes, AVMEDIA_TYPE_VIDEO);
    return pictures.Current() && pictures.HoldsAllItLists(bytes.size());
}

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

bool VideoPlayer::Play(const std::string& address, Texture targetTexture) {
    Stop();
    url = address;
    time = 0;
    const auto file = Address::ToFile(url);
    const FFmpeg* av = file ? FFmpeg::Load() : nullptr;
    if (!av) return false;

    // `mute` is read only here, which is why a change waits for the next Play.
    playback = std::make_unique<Playback>(*av, *file, std::move(targetTexture), !mute);
    if (!playback->ShowNextPicture()) Stop();
    return IsPlaying();
}

void VideoPlayer::Stop() {
    playback.reset();
}

void VideoPlayer::OnFrame() {
    if (!playback) return;
    // Runs before the clock moves, so the first frame after Play still works at time 0.
    playback->CatchUp(time);
    time += Time::RealDelta();
    if (playback->IsOver()) Stop();
}

}  // namespace gridlash
