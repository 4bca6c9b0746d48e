#pragma once

#include <memory>
#include <optional>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Voice.h"
#include "engine/scene/Component.h"

namespace gridlash {

/// Plays one clip at a time. It keeps time by the engine's real clock, so whether it is playing never depends
/// on there being a sound device, nor on the time scale.
class AudioSource : public Component {
public:
    static void Describe(Type<AudioSource>& type);

    const AudioClip& Clip() const { return clip; }

    /// Stops whatever was playing or paused.
    void SetClip(AudioClip newClip);

    /// From the beginning, or from where it was paused.
    void Play();
    void Pause();
    void Stop();
    bool IsPlaying() const;

    float Volume() const { return volume; }
    float Pitch() const { return pitch; }
    bool IsMuted() const { return mute; }

    /// Set it before playing: sound that is already queued is still heard.
    void SetLoop(bool value);
    /// From 0 to 1.
    void SetVolume(float value);
    /// 2 is an octave up and twice as fast.
    void SetPitch(float value);
    void SetMuted(bool value);

private:
    enum class Playback { Stopped, Playing, Paused };

    void OnFrame() override;
    void OnDisable() override;

    /// Seconds into the clip.
    double Position() const;
    void MarkPosition();
    void UpdateVoice();
    void FeedVoice();

    AudioClip clip;
    bool loop = false;
    float volume = 1;
    float pitch = 1;
    bool mute = false;

    Playback playback = Playback::Stopped;
    double markedPosition = 0;
    double markedTime = 0;

    Voice voice;
    /// Exists while there is more to hand to the voice.
    std::optional<ClipReader> reader;

    friend class AudioLowPassFilter;
};

/// While enabled, muffles the AudioSource on its object.
class AudioLowPassFilter : public Component {
public:
    static void Describe(Type<AudioLowPassFilter>& type);

    /// In hertz.
    void SetCutoff(float hertz);

private:
    void OnEnable() override { Apply(); }
    void OnDisable() override { Apply(); }
    void Apply();

    float cutoffFrequency = 5000;
};

}  // namespace gridlash
