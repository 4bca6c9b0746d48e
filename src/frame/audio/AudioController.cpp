/*
 * Plays named clips from a pool of sources and runs a playlist on a separate background source.
 * OnCreate must come first, as it indexes the library and builds the pool and the background
 * source. Play looks a clip up, picks an idle source and starts it; the other effect methods find
 * sources again by the clip they hold. Music moves from track to track through a polling routine,
 * while its volume is driven by tweens. The profile's sound and music switches are read at the
 * time of each call.
 */
#include "frame/audio/AudioController.h"

#include <algorithm>
#include <cmath>

#include "frame/audio/SoundController.h"
#include "frame/profile/UserPreferences.h"
#include "frame/utilities/ObjectExtensions.h"
#include "platform/Journal.h"

namespace gridlash {
namespace {

constexpr float playlistFadeInTime = 0.4f;
constexpr float musicSwitchFadeTime = 0.3f;
constexpr double trackEndPollTime = 0.1;
/// Each is a source of its own, made at once.
constexpr Range sensibleClipsAtOnce{0, 256};

// Only a start that took effect is recorded, hence the check after Play.
void Start(AudioSource& source) {
    source.Play();
    if (source.IsPlaying()) Journal::Record("sound", source.Clip().Name());
}

// Pooled sources are made without a filter, so the first call adds one and later calls reuse it.
void Muffle(AudioSource& source, float cutoff) {
    auto& filter = ComponentExtensions::GetOrAddComponent<AudioLowPassFilter>(source.Owner());
    filter.SetCutoff(cutoff);
    filter.SetEnabled(true);
}

}  // namespace

void AudioController::Describe(Type<AudioController>& type) {
    type.Field("maxClipsAtOnce", &AudioController::maxClipsAtOnce, sensibleClipsAtOnce);
    type.State("library", &AudioController::library);
    type.State("backgroundsMusicNames", &AudioController::backgroundsMusicNames);
    type.State("backgroundTrack", &AudioController::GetBackground);
    type.State("backgroundVolume", &AudioController::BackgroundVolume);
    type.Operation("StopSounds", &AudioController::StopSounds);
    type.Operation("StopAllSounds", &AudioController::StopAllSounds);
    type.Operation("DisableAllSounds", &AudioController::DisableAllSounds);
    type.Operation("EnableDisableAllSounds", &AudioController::EnableDisableAllSounds);
    type.Operation("SetMaxClipc", &AudioController::SetMaxClipc);
    type.Operation("PlayBackgroundMusicInLoop", &AudioController::PlayBackgroundMusicInLoop);
    type.Operation("EnableDisableMusic", &AudioController::EnableDisableMusic);
    type.Operation("SetBackgroundLowPassFilter", &AudioController::SetBackgroundLowPassFilter);
    type.Operation("ResetBackgroundLowPassFilter", &AudioController::ResetBackgroundLowPassFilter);
}

void AudioController::OnCreate() {
    library = Asset<AudioLibrary>::Load("AudioLibrary");
    for (const AudioClip& clip : library->clips) {
        // `emplace` leaves an existing entry alone and reports false, which is how a duplicate
        // name is caught.
        const bool isNew = clips.emplace(clip.Name(), clip).second;
        if (!isNew) throw ContentError("AudioLibrary.json: two clips are named {}", clip.Name());
    }

    for (int index = 0; index < maxClipsAtOnce; ++index)
        soundObjects.emplace_back(&CreatePooledSource(index));

    Object& music = Object::Create("Background", &Owner());
    background = &music.Add<AudioSource>();
    // Added disabled at the start, so that ResetBackgroundLowPassFilter can require it even if no
    // filter was ever set.
    music.Add<AudioLowPassFilter>().SetEnabled(false);
}

// Play requires the SoundController, so every source in the pool must be made here.
AudioSource& AudioController::CreatePooledSource(std::size_t index) {
    Object& object = Object::Create(fmt::format("SoundObject_{}", index), &Owner());
    AudioSource& source = object.Add<AudioSource>();
    object.Add<SoundController>();
    return source;
}

AudioSource* AudioController::Play(const std::string& name, Object* obj, bool multipleScenes, bool loop) {
    if (!Profile().sound) return nullptr;
    const AudioClip clip = ClipToPlay(name);
    if (!clip) return nullptr;

    // An idle source that already holds the clip is preferred; only then is any other idle one
    // taken.
    AudioSource* source = Exist(name);
    if (!source) source = TakeIdleSource();
    if (!source) return nullptr;

    source->Owner().SetName(name);
    // Set on every play, since a reused source may still hang under the object of its previous
    // clip.
    source->Owner().SetParent(obj ? obj : &Owner());
    source->Require<SoundController>().SetMultipleScenes(multipleScenes);
    source->SetClip(clip);
    source->SetLoop(loop);
    Start(*source);
    return source;
}

// Searches from the lowest index and refills slots whose source was destroyed, so the pool keeps
// its size. The pitch is reset because an earlier user may have changed it with SetPitch. Null
// means that every source is playing.
AudioSource* AudioController::TakeIdleSource() {
    for (std::size_t index = 0; index < soundObjects.size(); ++index) {
        Handle<AudioSource>& source = soundObjects[index];
        // One that was lent to an object is destroyed with it.
        if (!source) source = &CreatePooledSource(index);
        if (source->IsPlaying()) continue;
        source->SetPitch(1);
        return source;
    }
    return nullptr;
}

// Results follow the order of the pool, so FindSources gets the one with the lowest index.
// Destroyed sources and those without a clip are skipped.
std::vector<AudioSource*> AudioController::SourcesHolding(const std::string& name) const {
    std::vector<AudioSource*> sources;
    for (AudioSource* source : soundObjects) {
        if (source && source->Clip() && source->Clip().Name() == name) sources.push_back(source);
    }
    return sources;
}

AudioSource* AudioController::Exist(const std::string& name) const {
    for (AudioSource* source : SourcesHolding(name)) {
        if (!source->IsPlaying()) return source;
    }
    return nullptr;
}

AudioSource* AudioController::FindSources(const std::string& name) const {
    const auto sources = SourcesHolding(name);
    return sources.empty() ? nullptr : sources.front();
}

bool AudioController::IsPlaying(const std::string& name) const {
    return std::ranges::any_of(SourcesHolding(name), &AudioSource::IsPlaying);
}

void AudioController::StopSounds(const std::string& name) {
    // The clip stays on the paused source, so Exist can find it for the next Play of that name.
    for (AudioSource* source : SourcesHolding(name)) source->Pause();
}

void AudioController::StopAllSounds() {
    for (AudioSource* source : soundObjects) {
        if (source) source->Stop();
    }
}

void AudioController::DisableAllSounds() {
    MutePool(true);
}
void AudioController::EnableDisableAllSounds() {
    MutePool(!Profile().sound);
}

// The background source is not in the pool, so music is unaffected.
void AudioController::MutePool(bool mute) {
    for (AudioSource* source : soundObjects) {
        if (source) source->SetMuted(mute);
    }
}

void AudioController::SetPitch(float goalLevel, float time, AudioSource* source) {
    if (!source) return;
    // Sets the pitch at once and keeps the division below from meeting zero.
    if (time == 0) return source->SetPitch(goalLevel);

    // The step depends on the goal, not on the distance left: a goal of 0.5 over 2 seconds moves
    // 0.005 in a frame of 0.02 seconds.
    const float step = std::abs(goalLevel) * Time::RealDelta() / time;
    float pitch = source->Pitch();
    if (pitch > goalLevel) pitch -= step;
    if (pitch < goalLevel) pitch += step;
    source->SetPitch(pitch);
}

void AudioController::SetClipVolume(float targetVolume, float /*time*/, const std::string& clipName) {
    if (AudioSource* source = FindSources(clipName)) StartRoutine(GlideVolume(source, targetVolume));
}

// Takes a Handle because the source may be destroyed between frames; it is tested again after
// every wait. From 0.8 to 0.2, the volume is 0.5 after half a second. The last line sets the exact
// target, which the loop stops short of.
Routine AudioController::GlideVolume(Handle<AudioSource> source, float targetVolume) {
    const float startVolume = source->Volume();
    for (float elapsed = Time::RealDelta(); source && elapsed < 1; elapsed += Time::RealDelta()) {
        source->SetVolume(std::lerp(startVolume, targetVolume, elapsed));
        co_await NextFrame();
    }
    if (source) source->SetVolume(targetVolume);
}

void AudioController::SetClipLowPassFilter(const std::string& name, float value) {
    if (AudioSource* source = FindSources(name)) Muffle(*source, value);
}

// An unknown name gives an empty clip without a word; ClipToPlay is the variant that logs an
// error.
AudioClip AudioController::GetClip(const std::string& name) const {
    const auto found = clips.find(name);
    return found == clips.end() ? AudioClip() : found->second;
}

AudioClip AudioController::ClipToPlay(const std::string& name) const {
    AudioClip clip = GetClip(name);
    if (!clip) Log::Error("No SoundClip with name = {}", name);
    return clip;
}

int AudioController::CalculateSoundCount(const std::string& soundName) const {
    const auto isTake = [&](const AudioClip& clip) {
        // Matches anywhere in the name: "hit" counts "hit_1" and "hit_2", but "big_hit" as well.
        return clip.Name().find(soundName) != std::string::npos;
    };
    return static_cast<int>(std::ranges::count_if(library->clips, isTake));
}

void AudioController::PlayBackgroundMusicInLoop(int index) {
    if (IsBackgroundPlaying()) return;
    // Silences the source before the track starts, so that it fades in from nothing. With music
    // switched off the second volume call is refused, and the playlist runs on silently until
    // EnableDisableMusic raises it.
    SetBackgroundVolume(0, 0);
    SwitchBackgroundTrack(index);
    SetBackgroundVolume(1, playlistFadeInTime);
}

void AudioController::SwitchBackgroundTrack(int index) {
    if (index < 0 || index >= std::ssize(backgroundsMusicNames)) {
        throw ContentError("the playlist has no track {}", index);
    }
    background->SetClip(ClipToPlay(backgroundsMusicNames[index]));
    // A looping track would never end, and the watcher would never move on to the next.
    background->SetLoop(false);
    Start(*background);

    // Started between two tracks, the playlist would otherwise be advanced by two watchers.
    StopRoutine(endWatcher);
    endWatcher = StartRoutine(WaitForBackgroundMusicToEnd(index));
}

// Waits before the first check, giving the new track one interval to run. After the last of four
// tracks, (3 + 1) % 4 leads back to track 0. The switch must remain the final statement, because
// it stops this very routine and starts a new watcher.
Routine AudioController::WaitForBackgroundMusicToEnd(int index) {
    do {
        co_await RealSeconds(trackEndPollTime);
    } while (IsBackgroundPlaying());
    SwitchBackgroundTrack((index + 1) % static_cast<int>(backgroundsMusicNames.size()));
}

std::string AudioController::GetBackground() const {
    return IsBackgroundPlaying() && !background->IsMuted() ? background->Clip().Name() : "";
}

void AudioController::SetBackgroundVolume(float targetVolume, float time) {
    // Returns before the tweens are stopped, so a refused call leaves a running fade to 0
    // undisturbed.
    if (targetVolume > 0 && !Profile().music) return;
    // A tween left running would overwrite the new volume on its next step.
    StopTweens();
    if (time <= 0) return background->SetVolume(targetVolume);
    StartTween({.from = BackgroundVolume(), .to = targetVolume, .time = time, .unscaled = true},
               &AudioController::BackgroundVolumeTween);
}

void AudioController::BackgroundVolumeTween(float volume) {
    background->SetVolume(volume);
}

void AudioController::EnableDisableMusic() {
    // Only the volume changes; the track keeps running at 0, so switching music back on resumes it
    // further along.
    SetBackgroundVolume(Profile().music ? 1 : 0, musicSwitchFadeTime);
}

void AudioController::SetBackgroundLowPassFilter(float value) {
    Muffle(*background, value);
}

void AudioController::ResetBackgroundLowPassFilter() {
    background->Require<AudioLowPassFilter>().SetEnabled(false);
}

}  // namespace gridlash
