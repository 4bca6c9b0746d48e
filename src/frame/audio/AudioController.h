#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Asset.h"
#include "frame/audio/AudioLibrary.h"
#include "frame/core/Singleton.h"

namespace gridlash {

/// Plays the game's effects by name on a fixed pool of sources, and keeps the music going.
class AudioController : public Singleton<AudioController> {
public:
    static void Describe(Type<AudioController>& type);

    // Effects

    /// Gives nothing when sound is switched off, the name is unknown or the whole pool is busy.
    /// With `obj`, the source hangs under that object and ends with it.
    AudioSource* Play(const std::string& name, Object* obj = nullptr, bool multipleScenes = false,
                      bool loop = false);

    /// The first idle source that holds this clip.
    AudioSource* Exist(const std::string& name) const;

    /// The first source that holds this clip, idle or not.
    AudioSource* FindSources(const std::string& name) const;
    bool IsPlaying(const std::string& name) const;

    /// Pauses the clip wherever it plays, which frees those sources.
    void StopSounds(const std::string& name);
    void StopAllSounds();
    void DisableAllSounds();

    /// Mutes or unmutes the pool to match the profile.
    void EnableDisableAllSounds();

    /// One frame's step of a glide.
    void SetPitch(float goalLevel, float time, AudioSource* source);

    /// The glide takes one second, whatever `time` says.
    void SetClipVolume(float targetVolume, float time, const std::string& clipName);
    void SetClipLowPassFilter(const std::string& name, float value);

    /// The pool is made at creation; a later call does not resize it.
    void SetMaxClipc(int count) { maxClipsAtOnce = count; }

    // Library

    AudioClip GetClip(const std::string& name) const;

    /// How many clips have this in their name: the number of takes of a sound.
    int CalculateSoundCount(const std::string& soundName) const;

    // Music

    /// Starts the playlist at that track, unless it is running.
    void PlayBackgroundMusicInLoop(int index);
    bool IsBackgroundPlaying() const { return background->IsPlaying(); }

    /// The name of the track that is playing; empty for none, or when muted.
    std::string GetBackground() const;

    /// Replaces a fade that is still running. With music switched off, only 0 is accepted.
    void SetBackgroundVolume(float targetVolume, float time);

    /// Fades in or out to match the profile.
    void EnableDisableMusic();
    void SetBackgroundLowPassFilter(float value);
    void ResetBackgroundLowPassFilter();

    Handle<AudioSource> background;

private:
    void OnCreate() override;

    AudioSource& CreatePooledSource(std::size_t index);
    AudioSource* TakeIdleSource();
    std::vector<AudioSource*> SourcesHolding(const std::string& name) const;
    AudioClip ClipToPlay(const std::string& name) const;
    void MutePool(bool mute);
    Routine GlideVolume(Handle<AudioSource> source, float targetVolume);

    void SwitchBackgroundTrack(int index);
    Routine WaitForBackgroundMusicToEnd(int index);
    void BackgroundVolumeTween(float volume);
    float BackgroundVolume() const { return background->Volume(); }

    Asset<AudioLibrary> library;
    int maxClipsAtOnce = 25;
    std::vector<Handle<AudioSource>> soundObjects;
    std::map<std::string, AudioClip> clips;
    std::vector<std::string> backgroundsMusicNames{"msc_game_1", "msc_game_2", "msc_game_3", "msc_game_4"};

    RoutineHandle endWatcher;
};

}  // namespace gridlash
