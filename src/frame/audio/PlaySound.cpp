/*
 * Forwards its clip name to the AudioController with default arguments, so the sound plays once
 * and does not end with this object.
 */
#include "frame/audio/PlaySound.h"

#include "frame/audio/AudioController.h"

namespace gridlash {

void PlaySound::Describe(Type<PlaySound>& type) {
    type.Field("clip", &PlaySound::clip);
    type.Field("playOnEnable", &PlaySound::playOnEnable);
    type.Operation("Play", &PlaySound::Play);
}

void PlaySound::Play() {
    AudioController::instance()->Play(clip);
}

void PlaySound::OnEnable() {
    if (playOnEnable) Play();
}

}  // namespace gridlash
