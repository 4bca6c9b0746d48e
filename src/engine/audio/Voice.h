#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <span>

#include "engine/audio/AudioOutput.h"
#include "engine/audio/PcmFormat.h"

namespace gridlash {

/// Plays raw sound in the order it is queued, and goes on by itself after running dry.
/// Without an AudioOutput it drops what it is given.
class Voice {
public:
    Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    bool HasOutput() const { return output.Get() != nullptr; }

    /// The format may change only after `Clear`.
    void Queue(std::span<const std::int16_t> samples, PcmFormat format);

    /// How much is queued and not yet heard, at normal pitch.
    double SecondsQueued() const;

    /// Falls silent and forgets the queue.
    void Clear();

    void SetPaused(bool value);
    void SetVolume(float volume);
    void SetPitch(float pitch);

    /// In hertz. OpenAL's filter can cut only below 5 kHz; a higher cutoff leaves the sound as it is.
    void SetLowPass(std::optional<float> cutoff);

private:
    struct Piece {
        unsigned buffer;
        double seconds;
    };

    void DropHeardPieces();
    void KeepPlaying();

    Handle<AudioOutput> output;
    unsigned source = 0;
    unsigned filter = 0;
    std::deque<Piece> pieces;
    bool paused = false;
};

}  // namespace gridlash
