/*
 * Keeps two things going side by side: a position reckoned from the real clock, which decides
 * whether the source is playing, and a reader whose samples are queued on the voice. `Play` starts
 * both, `OnFrame` tops up the queue, and `Stop` resets both. The position is the marked one plus
 * the time since the mark multiplied by pitch, so the mark must be renewed before pitch or looping
 * changes.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

namespace gridlash {
namespace {

/// Enough to play on through a slow scene load.
constexpr double secondsQueuedAhead = 1.5;

}  // namespace

void AudioSource::Describe(Type<AudioSource>& type) {
    type.Field("clip", &AudioSource::clip);
    type.Field("loop", &AudioSource::loop);
    type.Field("volume", &AudioSource::volume);
    type.Field("pitch", &AudioSource::pitch);
    type.Field("mute", &AudioSource::mute);
    type.State("isPlaying", &AudioSource::IsPlaying);
    type.Operation("Play", &AudioSource::Play);
    type.Operation("Pause", &AudioSource::Pause);
    type.Operation("Stop", &AudioSource::Stop);
}

void AudioSource::SetClip(AudioClip newClip) {
    Stop();
    clip = std::move(newClip);
}

void AudioSource::Play() {
    if (!clip || !IsRunning()) return;
    // Resuming keeps the reader, the queue and the marked position. From any other state, even
    // while playing, the clip starts over.
    if (playback != Playback::Paused) {
        Stop();
        // Without an output there is no reader and nothing is decoded, yet the clock below still
        // runs.
        if (voice.HasOutput()) reader.emplace(clip);
    }
    playback = Playback::Playing;
    markedTime = Time::RealNow();
    UpdateVoice();
    // `Clear` leaves the voice's paused flag alone, so after Pause, Stop and Play it would still
    // be set without this.
    voice.SetPaused(false);
    FeedVoice();
}

void AudioSource::Pause() {
    if (!IsPlaying()) return;
    MarkPosition();
    playback = Playback::Paused;
    voice.SetPaused(true);
}

void AudioSource::Stop() {
    playback = Playback::Stopped;
    markedPosition = 0;
    reader.reset();
    voice.Clear();
}

bool AudioSource::IsPlaying() const {
    return playback == Playback::Playing && (loop || Position() < clip.Length());
}

void AudioSource::SetLoop(bool value) {
    // A 2 second clip looped for 5 seconds stands at 1. Marking that first lets it play its last
    // second once looping is off; otherwise position 5 would count as past the end.
    MarkPosition();
    loop = value;
}

void AudioSource::SetVolume(float value) {
    volume = std::clamp(value, 0.0f, 1.0f);
    UpdateVoice();
}

void AudioSource::SetPitch(float value) {
    // Time already played counts at the old pitch: 3 seconds at pitch 1, then 1 second at pitch 2,
    // gives 5, not 8.
    MarkPosition();
    pitch = std::max(value, 0.0f);
    UpdateVoice();
}

void AudioSource::SetMuted(bool value) {
    mute = value;
    UpdateVoice();
}

void AudioSource::OnFrame() {
    if (playback == Playback::Playing) FeedVoice();
}

void AudioSource::OnDisable() {
    Stop();
}

double AudioSource::Position() const {
    if (playback != Playback::Playing) return markedPosition;
    const double position = markedPosition + (Time::RealNow() - markedTime) * pitch;
    return loop ? std::fmod(position, clip.Length()) : position;
}

void AudioSource::MarkPosition() {
    // Nothing changes `playback` when a clip runs out, so it is settled here. Otherwise turning on
    // looping would revive a finished clip.
    if (playback == Playback::Playing && !IsPlaying()) playback = Playback::Stopped;
    markedPosition = Position();
    markedTime = Time::RealNow();
}

void AudioSource::UpdateVoice() {
    voice.SetVolume(mute ? 0 : volume);
    voice.SetPitch(pitch);
}

void AudioSource::FeedVoice() {
    while (reader && voice.HasOutput() && voice.SecondsQueued() < secondsQueuedAhead) {
        auto samples = reader->Next();
        if (samples.empty() && loop) {
            reader->Rewind();
            samples = reader->Next();
        }
        // Still empty after a rewind means the clip has no samples; dropping the reader keeps a
        // looping source from spinning here forever. What is queued plays on.
        if (samples.empty()) return reader.reset();
        voice.Queue(samples, reader->Format());
    }
}

void AudioLowPassFilter::Describe(Type<AudioLowPassFilter>& type) {
    type.Needs<AudioSource>();
    type.Field("cutoffFrequency", &AudioLowPassFilter::cutoffFrequency);
}

void AudioLowPassFilter::SetCutoff(float hertz) {
    cutoffFrequency = hertz;
    Apply();
}

void AudioLowPassFilter::Apply() {
    if (AudioSource* source = Get<AudioSource>()) {
        // A filter that is not running passes no cutoff, so `SetCutoff` then only stores the
        // number for a later `Apply`.
        source->voice.SetLowPass(IsRunning() ? std::optional(cutoffFrequency) : std::nullopt);
    }
}

}  // namespace gridlash
