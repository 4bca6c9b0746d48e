#pragma once

#include <memory>
#include <vector>

#include "engine/audio/PcmFormat.h"
#include "engine/core/Handle.h"

namespace gridlash {

/// Where sound goes for as long as this object lives; there is one at a time. Without one the game is silent,
/// decodes nothing, and otherwise behaves the same.
class AudioOutput : public Tracked {
public:
    static constexpr PcmFormat memoryFormat{.channels = 2, .rate = 44100};

    /// The system's sound device. Without one, logs a warning and returns nothing.
    static std::unique_ptr<AudioOutput> OpenDevice();

    /// An output that plays only when `Render` asks it to.
    static std::unique_ptr<AudioOutput> OpenInMemory();

    static AudioOutput* Current();

    ~AudioOutput();

    /// Holds a sound device still, for while no frames run.
    void SetPaused(bool value);

    /// Plays the next stretch of an in-memory output and returns it in `memoryFormat`, scaled to -1..1.
    std::vector<float> Render(double seconds);

private:
    struct Device;

    explicit AudioOutput(std::unique_ptr<Device> device);

    std::unique_ptr<Device> device;
    bool paused = false;
};

}  // namespace gridlash
