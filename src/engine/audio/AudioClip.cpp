/*
 * Finds Ogg Vorbis sounds, shares what is known about each and hands out their samples. Load only
 * locates the file; the header is read when Length is first asked for, and samples are decoded
 * through a ClipReader. ClipReader calls Length first, which fills in the format and frame count
 * that the rest of it uses. Long sounds are decoded piece by piece through the reader's own
 * OggFile, and short ones are kept whole in Shared for later readers.
 */
#include "engine/audio/AudioClip.h"

#include <bit>
#include <map>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include "engine/core/Resources.h"

namespace gridlash {

namespace {

// Up to this length the samples stay in memory: at 48000 Hz in stereo, at most 1920000 bytes a
// clip.
constexpr double longestKeptClip = 10;  // seconds
constexpr std::size_t framesInStreamedPiece = 8192;

}  // namespace

/// An open Ogg Vorbis file.
class OggFile {
public:
    explicit OggFile(const std::filesystem::path& path) {
        if (ov_fopen(path.c_str(), &file) != 0)
            throw ContentError("{} is not an Ogg Vorbis file", path.string());
        if (Format().channels > 2 || Frames() == 0) {
            // The destructor does not run for an object whose constructor throws.
            ov_clear(&file);
            throw ContentError("{} is empty or has more than two channels", path.string());
        }
    }
    OggFile(const OggFile&) = delete;
    OggFile& operator=(const OggFile&) = delete;
    ~OggFile() { ov_clear(&file); }

    PcmFormat Format() {
        const vorbis_info* info = ov_info(&file, 0);
        return {info->channels, static_cast<int>(info->rate)};
    }

    // ov_pcm_total reports failure as a negative number; turned into 0, it makes the constructor
    // refuse the file.
    std::size_t Frames() { return std::max<ogg_int64_t>(ov_pcm_total(&file, 0), 0); }
    void Rewind() { ov_raw_seek(&file, 0); }

    /// Gives fewer frames at the end of the file, or where it is damaged.
    std::vector<std::int16_t> Decode(std::size_t frames) {
        constexpr int sampleBytes = sizeof(std::int16_t);
        constexpr bool bigEndian = std::endian::native == std::endian::big;
        std::vector<std::int16_t> samples(frames * Format().channels);
        std::size_t filled = 0;
        // ov_read may give less than the room it is offered, hence the loop; 0 means the end and a
        // negative number an error. Asking for 8192 stereo frames makes 16384 samples, or 32768
        // bytes.
        while (filled < samples.size()) {
            const int room = static_cast<int>(samples.size() - filled) * sampleBytes;
            const long bytes = ov_read(&file, reinterpret_cast<char*>(&samples[filled]), room, bigEndian,
                                       sampleBytes, /*sgned=*/1, nullptr);
            if (bytes <= 0) break;
            filled += bytes / sampleBytes;
        }
        samples.resize(filled);
        return samples;
    }

private:
    OggVorbis_File file{};
};

struct AudioClip::Shared {
    std::string path;
    std::string name;
    std::filesystem::path file;
    PcmFormat format;
    /// 0 until the file's header has been read.
    std::size_t frames = 0;
    std::vector<std::int16_t> samples;
};

AudioClip AudioClip::Load(const std::string& path) {
    static std::map<std::filesystem::path, std::shared_ptr<Shared>> loaded;
    const auto file = Resources::Find(path, ".ogg");
    if (!file) throw ContentError("there is no sound {}.ogg", path);

    // The key is the file, so two paths that lead to it share one entry, which keeps the path it
    // was first loaded by.
    std::shared_ptr<Shared>& shared = loaded[*file];
    if (!shared) shared = std::make_shared<Shared>(Shared{path, file->stem().string(), *file});
    AudioClip clip;
    clip.shared = shared;
    return clip;
}

const std::string& AudioClip::Name() const {
    static const std::string none;
    return shared ? shared->name : none;
}

double AudioClip::Length() const {
    if (!shared) return 0;
    // OggFile refuses a file without frames, so 0 can only mean unread.
    if (shared->frames == 0) {
        OggFile file(shared->file);
        shared->format = file.Format();
        shared->frames = file.Frames();
    }
    return static_cast<double>(shared->frames) / shared->format.rate;
}

void AudioClip::Read(const Json& json, const ReadContext&) {
    *this = json.IsNull() ? AudioClip() : Load(json.AsString());
}

Json AudioClip::Write() const {
    return shared ? Json(shared->path) : Json();
}

ClipReader::ClipReader(const AudioClip& source) : clip(source.shared) {
    if (source.Length() > longestKeptClip) {
        stream = std::make_unique<OggFile>(clip->file);
    } else if (clip->samples.empty()) {
        clip->samples = OggFile(clip->file).Decode(clip->frames);
    }
}

ClipReader::~ClipReader() = default;

PcmFormat ClipReader::Format() const {
    return clip->format;
}

std::span<const std::int16_t> ClipReader::Next() {
    if (stream) {
        // Replaces the piece that the last span points into, so a caller must be done with that
        // one.
        piece = stream->Decode(framesInStreamedPiece);
        return piece;
    }
    if (std::exchange(atStart, false)) return clip->samples;
    return {};
}

void ClipReader::Rewind() {
    if (stream) stream->Rewind();
    atStart = true;
}

}  // namespace gridlash
