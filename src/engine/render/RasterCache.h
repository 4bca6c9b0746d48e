#pragma once

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"

namespace gridlash {

/// The number of pixels to rasterise a length with that is shown `shown` pixels long. The sizes rise in
/// steps, so that something that grows or pulses is rasterised a few times and not in every frame.
inline int RasterLength(float shown) {
    constexpr float shortest = 8, longest = 2896;
    // Small things get spare pixels, which keep them crisp when they are turned or lie between pixels.
    constexpr float largestSmall = 360, spare = 1.35f;
    const float wanted = std::max(shown, std::min(shown, largestSmall) * spare);
    // For the largest, such as a backdrop, a coarse step would waste megabytes.
    constexpr float smallestHuge = 1024;
    const float stepsPerDoubling = shown > smallestHuge ? 6 : 2;
    const float step = std::ceil(std::log2(std::max(shortest, wanted)) * stepsPerDoubling);
    return static_cast<int>(std::lround(std::min(longest, std::exp2(step / stepsPerDoubling))));
}

/// Keeps textures that are slow to make. Beyond its budget it forgets the longest unused, but never one that
/// the scene on the screen has shown in the last two seconds: what pulses or comes round again between two
/// sizes would otherwise be made anew each time.
template <class Key>
class RasterCache : public Tracked {
public:
    /// The budget grows with the screen, as the pictures do.
    explicit RasterCache(float budgetInScreens) : budgetInScreens(budgetInScreens) {
        Scene::ActiveSceneChanged.Add(
            {this, [this](const std::string&) { lastFrameOfOldScene = Time::FrameCount(); }});
    }

    /// `make` returns the Texture when the key is not known.
    template <class Make>
    Texture Get(const Key& key, Make make) {
        auto entry = entries.find(key);
        if (entry == entries.end()) {
            // Room is made first, which keeps the peak low; the budget may be exceeded by this one.
            Trim();
            entry = entries.emplace(key, Entry{make()}).first;
            pixelCount += AreaOf(entry->second.texture.Size());
        }
        entry->second.lastFrame = Time::FrameCount();
        return entry->second.texture;
    }

private:
    struct Entry {
        Texture texture;
        std::uint64_t lastFrame = 0;
    };

    static constexpr std::uint64_t framesKept = 120;

    static double AreaOf(Vec2 size) { return static_cast<double>(size.x) * size.y; }

    void Trim() {
        while (!entries.empty() && pixelCount >= budgetInScreens * AreaOf(Screen::Size())) {
            const auto oldest = std::ranges::min_element(
                entries, {}, [](const auto& entry) { return entry.second.lastFrame; });
            const std::uint64_t lastFrame = oldest->second.lastFrame;
            if (lastFrame + framesKept >= Time::FrameCount() && lastFrame > lastFrameOfOldScene) return;
            pixelCount -= AreaOf(oldest->second.texture.Size());
            entries.erase(oldest);
        }
    }

    std::map<Key, Entry> entries;
    float budgetInScreens;
    double pixelCount = 0;
    std::uint64_t lastFrameOfOldScene = 0;
};

}  // namespace gridlash
