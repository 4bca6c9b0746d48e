/*
 * Plays samples through one OpenAL source and its buffer queue. `pieces` mirrors that queue in the
 * same order, and must stay in step with it, because it supplies both the lengths for
 * `SecondsQueued` and the buffers for `Clear` to delete. Queueing and resuming first drop what has
 * been heard, then start the source if it is not playing. Without an output, the public methods
 * make no OpenAL calls.
 */
#include "engine/audio/Voice.h"

#include <algorithm>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alext.h>
#include <AL/efx.h>

namespace gridlash {

namespace {

constexpr float filterReference = 5000;  // hertz

ALint SourceValue(ALuint source, ALenum property) {
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
}

}  // namespace

Voice::Voice() : output(AudioOutput::Current()) {
    if (!output) return;
    alGenSources(1, &source);
    alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    alGenFilters(1, &filter);
    alFilteri(filter, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
}

Voice::~Voice() {
    if (!output) return;
    // Buffers cannot be deleted while a source holds them, so the queue is emptied before the
    // source goes.
    Clear();
    alDeleteSources(1, &source);
    alDeleteFilters(1, &filter);
}

void Voice::Queue(std::span<const std::int16_t> samples, PcmFormat format) {
    if (!output || samples.empty()) return;
    DropHeardPieces();

    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    // OpenAL copies the samples, so the span need not outlive this call.
    alBufferData(buffer, format.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size_bytes()), format.rate);
    alSourceQueueBuffers(source, 1, &buffer);
    // The span counts samples of both channels: 88200 stereo samples at a rate of 44100 last 1
    // second.
    pieces.push_back({buffer, static_cast<double>(samples.size()) / format.channels / format.rate});
    KeepPlaying();
}

double Voice::SecondsQueued() const {
    if (!output) return 0;
    ALfloat heard = 0;
    // The offset counts from the start of the queue, heard buffers included: with two 1 second
    // pieces and an offset of 1.25, 0.75 is left. It is read before the state, because a source
    // that stopped between the two calls would report offset 0 and its whole queue would seem
    // unheard.
    alGetSourcef(source, AL_SEC_OFFSET, &heard);
    if (SourceValue(source, AL_SOURCE_STATE) == AL_STOPPED) return 0;

    double queued = 0;
    for (const Piece& piece : pieces) queued += piece.seconds;
    return queued - heard;
}

void Voice::Clear() {
    if (!output) return;
    // Buffers can be detached only from a source that is neither playing nor paused, and deleted
    // only once detached.
    alSourceRewind(source);
    alSourcei(source, AL_BUFFER, AL_NONE);
    for (const Piece& piece : pieces) alDeleteBuffers(1, &piece.buffer);
    pieces.clear();
}

void Voice::SetPaused(bool value) {
    paused = value;
    if (!output) return;
    if (paused) {
        alSourcePause(source);
    } else {
        DropHeardPieces();
        KeepPlaying();
    }
}

void Voice::SetVolume(float volume) {
    if (output) alSourcef(source, AL_GAIN, volume);
}

void Voice::SetPitch(float pitch) {
    if (output) alSourcef(source, AL_PITCH, pitch);
}

void Voice::SetLowPass(std::optional<float> cutoff) {
    if (!output) return;
    // OpenAL takes the gain at a fixed frequency. Its filter has two poles, so that gain is the ratio
    // squared.
    const float ratio = std::clamp(cutoff.value_or(filterReference) / filterReference, 0.0f, 1.0f);
    // A cutoff of 2500 gives a ratio of 0.5 and a gain of 0.25. No cutoff gives 1, which lets
    // everything through.
    alFilterf(filter, AL_LOWPASS_GAINHF, ratio * ratio);
    // The source takes a copy of the filter's settings, so it must be attached again after each
    // change.
    alSourcei(source, AL_DIRECT_FILTER, static_cast<ALint>(filter));
}

void Voice::DropHeardPieces() {
    // A source that ran dry would count what is queued next as heard, too.
    if (SourceValue(source, AL_SOURCE_STATE) == AL_STOPPED) Clear();

    // Heard buffers leave from the front of the queue, which is why the front piece goes with
    // each.
    for (ALint heard = SourceValue(source, AL_BUFFERS_PROCESSED); heard > 0; --heard) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source, 1, &buffer);
        alDeleteBuffers(1, &buffer);
        pieces.pop_front();
    }
}

void Voice::KeepPlaying() {
    // Playing a source that already plays would restart it from the start of its queue, hence the
    // state check.
    if (!paused && !pieces.empty() && SourceValue(source, AL_SOURCE_STATE) != AL_PLAYING)
        alSourcePlay(source);
}

}  // namespace gridlash
