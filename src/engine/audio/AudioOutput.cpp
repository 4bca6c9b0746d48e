/*
 * Opens OpenAL, either on the system's sound device or as a loopback that renders to memory, and
 * publishes the resulting object through `current`. Both factories check the context before they
 * construct an AudioOutput, so a constructed one has a context, already made current for OpenAL
 * calls elsewhere. Sound queued on sources then plays by itself on a device, but in memory
 * advances only through `Render`.
 */
#include "engine/audio/AudioOutput.h"

#include <cmath>
#include <utility>

#define AL_ALEXT_PROTOTYPES
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/core/Error.h"
#include "engine/core/Log.h"

namespace gridlash {

namespace {

AudioOutput* current = nullptr;

}  // namespace

/// An OpenAL device with its context, which is missing if either could not be made.
struct AudioOutput::Device {
    // OpenAL reads the attributes as key and value pairs up to a zero. The terminator is added
    // here, so callers pass their pairs without one.
    Device(ALCdevice* opened, std::vector<ALCint> attributes) : handle(opened) {
        // The game is flat: headphone simulation would only colour the sound.
        attributes.insert(attributes.end(), {ALC_HRTF_SOFT, ALC_FALSE, 0});
        if (handle) context = alcCreateContext(handle, attributes.data());
        if (context) alcMakeContextCurrent(context);
    }
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    // The order matters: a context has to be released before it is destroyed, and destroyed before
    // its device closes.
    ~Device() {
        if (context) {
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (handle) alcCloseDevice(handle);
    }

    ALCdevice* handle;
    ALCcontext* context = nullptr;
};

std::unique_ptr<AudioOutput> AudioOutput::OpenDevice() {
    auto device = std::make_unique<Device>(alcOpenDevice(nullptr), std::vector<ALCint>());
    if (!device->context) {
        Log::Warning("No sound device could be opened; the game will be silent.");
        return nullptr;
    }
    return std::unique_ptr<AudioOutput>(new AudioOutput(std::move(device)));
}

std::unique_ptr<AudioOutput> AudioOutput::OpenInMemory() {
    // `Render` sizes its result by `memoryFormat`, so stereo and float here must agree with its
    // two channels and with the vector's element type.
    const std::vector<ALCint> format{ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                     ALC_FLOAT_SOFT,           ALC_FREQUENCY,   memoryFormat.rate};
    auto device = std::make_unique<Device>(alcLoopbackOpenDeviceSOFT(nullptr), format);
    if (!device->context) throw FatalError("OpenAL cannot render to memory");
    return std::unique_ptr<AudioOutput>(new AudioOutput(std::move(device)));
}

AudioOutput* AudioOutput::Current() {
    return current;
}

AudioOutput::AudioOutput(std::unique_ptr<Device> device) : device(std::move(device)) {
    current = this;
}

AudioOutput::~AudioOutput() {
    // This runs before the `device` member is destroyed, so `Current` stops returning this object
    // while its context still exists.
    current = nullptr;
}

void AudioOutput::SetPaused(bool value) {
    // `exchange` returns the old value, so repeating the same state does not reach OpenAL.
    if (std::exchange(paused, value) == value) return;
    if (paused) {
        alcDevicePauseSOFT(device->handle);
    } else {
        alcDeviceResumeSOFT(device->handle);
    }
}

std::vector<float> AudioOutput::Render(double seconds) {
    // A frame holds one sample for each channel: 0.5 seconds gives 22050 frames and 44100 floats.
    const auto frames = static_cast<ALCsizei>(std::lround(seconds * memoryFormat.rate));
    std::vector<float> samples(static_cast<std::size_t>(frames) * memoryFormat.channels);
    alcRenderSamplesSOFT(device->handle, samples.data(), frames);
    return samples;
}

}  // namespace gridlash
