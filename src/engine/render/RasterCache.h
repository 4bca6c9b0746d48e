#pragma once

#include <algorithm>
#include <cmath>
#include <future>
#include <map>
#include <memory>

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Workers.h"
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
/// sizes would otherwise be made anew each time. Nor does it forget what was prepared for the scene on the
/// screen, while that scene lasts.
template <class Key>
class RasterCache : public Tracked {
public:
    /// The budget grows with the screen, as the pictures do.
    explicit RasterCache(float budgetInScreens) : budgetInScreens(budgetInScreens) {
        Scene::ActiveSceneChanged.Add({this, [this](const std::string&) { ++sceneCount; }});
    }

    /// `make` returns the Texture when the key is not known.
    /// A texture that is still being prepared is waited for.
    template <class Make>
    Texture Get(const Key& key, Make make) {
        auto entry = entries.find(key);
        if (entry == entries.end()) {
            // Room is made first, which keeps the peak low; the budget may be exceeded by this one.
            Trim();
            entry = entries.emplace(key, Entry{make()}).first;
            pixelCount += AreaOf(entry->second.texture.Size());
        }
        Entry& found = entry->second;
        if (found.making.valid()) found.texture = std::exchange(found.making, {}).get();
        found.lastFrame = Time::FrameCount();
        found.scene = sceneCount;
        return found.texture;
    }

    /// Has the workers make the texture of `pixels` that `make` returns, unless it is known; nothing when
    /// they are not running. `make` runs on another thread, and may not touch what the frame changes.
    template <class Make>
    void Prepare(const Key& key, Vec2 pixels, Make make) {
        if (!Workers::AreRunning()) return;
        auto entry = entries.find(key);
        if (entry == entries.end()) {
            Trim();
            auto task = std::make_shared<std::packaged_task<Texture()>>(std::move(make));
            entry = entries.emplace(key, Entry{{}, task->get_future().share()}).first;
            pixelCount += AreaOf(pixels);
            Workers::Run([task] { (*task)(); });
        }
        entry->second.lastFrame = std::max(entry->second.lastFrame, Time::FrameCount());
        entry->second.scene = sceneCount;
        entry->second.prepared = true;
    }

private:
    struct Entry {
        Texture texture;
        /// Valid while the workers make the texture.
        std::shared_future<Texture> making;
        std::uint64_t lastFrame = 0;
        /// The scene that last showed it, or that it was prepared for.
        std::uint64_t scene = 0;
        bool prepared = false;
    };

    static constexpr std::uint64_t framesKept = 120;

    static double AreaOf(Vec2 size) { return static_cast<double>(size.x) * size.y; }

    bool IsKept(const Entry& entry) const {
        if (entry.making.valid()) return true;
        if (entry.scene != sceneCount) return false;
        return entry.prepared || entry.lastFrame + framesKept >= Time::FrameCount();
    }

    void Trim() {
        // What the workers have finished is counted as it is.
        for (auto& [key, entry] : entries) {
            if (!entry.making.valid() ||
                entry.making.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
                continue;
            }
            entry.texture = std::exchange(entry.making, {}).get();
        }
        while (pixelCount >= budgetInScreens * AreaOf(Screen::Size())) {
            auto oldest = entries.end();
            for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
                if (IsKept(entry->second)) continue;
                if (oldest == entries.end() || entry->second.lastFrame < oldest->second.lastFrame)
                    oldest = entry;
            }
            if (oldest == entries.end()) return;
            pixelCount -= AreaOf(oldest->second.texture.Size());
            entries.erase(oldest);
        }
    }

    std::map<Key, Entry> entries;
    float budgetInScreens;
    double pixelCount = 0;
    std::uint64_t sceneCount = 0;
};

}  // namespace gridlash
