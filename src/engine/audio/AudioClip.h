#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/PcmFormat.h"
#include "engine/core/Codec.h"

namespace gridlash {

class OggFile;

/// A mono or stereo Ogg Vorbis resource. Copies share one clip, and nothing is decoded until it is heard.
class AudioClip {
public:
    AudioClip() = default;

    /// A missing file is a ContentError.
    static AudioClip Load(const std::string& path);

    explicit operator bool() const { return shared != nullptr; }

    /// The last part of the resource path; empty for no clip.
    const std::string& Name() const;

    /// In seconds.
    double Length() const;

    void Read(const Json& json, const ReadContext&);
    Json Write() const;

private:
    friend class ClipReader;
    struct Shared;

    std::shared_ptr<Shared> shared;
};

/// Hands out a clip's samples piece by piece. Short clips are decoded once and kept; long ones are streamed.
class ClipReader {
public:
    explicit ClipReader(const AudioClip& clip);
    ~ClipReader();

    PcmFormat Format() const;

    /// Valid until the next call; empty at the end of the clip.
    std::span<const std::int16_t> Next();
    void Rewind();

private:
    std::shared_ptr<AudioClip::Shared> clip;
    std::unique_ptr<OggFile> stream;
    std::vector<std::int16_t> piece;
    bool atStart = true;
};

}  // namespace gridlash
