#pragma once

#include <cmath>
#include <vector>

#include "engine/audio/AudioOutput.h"
#include "support/GameTest.h"

namespace gridlash {

/// The left channel of a stretch of sound.
struct Recording {
    /// Root mean square.
    double Level() const {
        double energy = 0;
        for (const double sample : samples) energy += sample * sample;
        return std::sqrt(energy / static_cast<double>(samples.size()));
    }

    /// The second difference of the sound, in which high frequencies outweigh the rest.
    Recording Treble() const {
        Recording treble;
        for (std::size_t index = 2; index < samples.size(); ++index) {
            treble.samples.push_back(samples[index] - 2 * samples[index - 1] + samples[index - 2]);
        }
        return treble;
    }

    std::vector<double> samples;
};

/// An empty scene whose sound is rendered to memory.
class ListeningTest : public SceneTest {
protected:
    /// Runs frames and keeps what they sound like.
    Recording Listen(double seconds) {
        constexpr double frame = 1.0 / 60;
        Recording recording;
        for (long count = std::lround(seconds / frame); count > 0; --count) {
            Wait(frame);
            const std::vector<float> stereo = output->Render(frame);
            for (std::size_t left = 0; left < stereo.size(); left += 2)
                recording.samples.push_back(stereo[left]);
        }
        return recording;
    }

    std::unique_ptr<AudioOutput> output = AudioOutput::OpenInMemory();
};

}  // namespace gridlash
