/*
 * Plays vibrations as lists of timed pulses on the first motor that can rumble. Play looks up the
 * list for a pattern and Vibrate uses a single fixed pulse; both write to the journal first, then
 * pass the list to Rumble, which schedules each pulse at its own delay. The motor is looked for
 * once, at the first rumble outside simulation, and kept.
 */
#include "platform/Haptics.h"

#include <vector>

#include <SDL.h>

#include "engine/core/Later.h"
#include "engine/core/Names.h"
#include "platform/Device.h"
#include "platform/Journal.h"

namespace gridlash::Haptics {
namespace {

struct Pulse {
    double startSeconds;
    Uint32 milliseconds;
    float strength;
};

constexpr Pulse plainBuzz{0, 400, 1};

std::vector<Pulse> PulsesOf(HapticPattern pattern) {
    switch (pattern) {
        case HapticPattern::Warning:
            // Starts are in seconds and lengths in milliseconds: the first pulse ends at 70 ms and
            // the second starts at 140 ms, which leaves 70 ms of stillness between them.
            return {{0, 70, 0.9f}, {0.14, 40, 0.55f}};
        case HapticPattern::Failure:
            return {{0, 45, 0.6f}, {0.09, 45, 0.6f}, {0.18, 90, 1}};
        case HapticPattern::MediumImpact:
            return {{0, 40, 0.55f}};
        case HapticPattern::HeavyImpact:
            return {{0, 80, 1}};
    }
    return {};
}

/// SDL closes it when it shuts down.
SDL_Haptic* OpenFirstMotor() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return nullptr;
    for (int index = 0; index < SDL_NumHaptics(); ++index) {
        SDL_Haptic* motor = SDL_HapticOpen(index);
        if (!motor) continue;
        // A device may open and still be unable to rumble; it is closed again and the search goes
        // on.
        if (SDL_HapticRumbleInit(motor) == 0) return motor;
        SDL_HapticClose(motor);
    }
    return nullptr;
}

void Rumble(const std::vector<Pulse>& pulses) {
    // Tested before the static below is set up, so a simulated run never starts SDL's haptics.
    if (Device::IsSimulated()) return;
    static SDL_Haptic* const motor = OpenFirstMotor();
    if (!motor) return;
    for (const Pulse& pulse : pulses) {
        // The pulse is captured by copy because the list may be gone when its delay is over. The
        // motor is static and needs no capture.
        Later([pulse] { SDL_HapticRumblePlay(motor, pulse.strength, pulse.milliseconds); },
              pulse.startSeconds);
    }
}

}  // namespace

void Play(HapticPattern pattern) {
    Journal::Record("haptic", NameOf(pattern));
    Rumble(PulsesOf(pattern));
}

void Vibrate() {
    Journal::Record("haptic", "Vibrate");
    Rumble({plainBuzz});
}

}  // namespace gridlash::Haptics
