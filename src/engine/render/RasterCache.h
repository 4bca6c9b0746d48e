#pragma once

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/render/Texture.h"

namespace gridlash {

/// The number of pixels to rasterise a length with that is shown `shown` pixels long. The sizes rise in
/// steps, so that something that grows or pulses is rasterised a few times and not in every frame.
inline int RasterLength(float shown) {
    constexpr float shortest = 8, longest = 2896, stepsPerDoubling = 2;
    // Small things get spare pixels, which keep them crisp when they are turned or lie between pixels.
    constexpr float largestSmall = 360, spare = 1.35f;
    const float wanted = std::max(shown, std::min(shown, largestSmall) * spare);
    const float step = std::ceil(std::log2(std::max(shortest, wanted)) * stepsPerDoubling);
    return static_cast<int>(std::lround(std::min(longest, std::exp2(step / stepsPerDoubling))));
}

/// Keeps textures that are slow to make, and forgets the longest unused when they outgrow a budget.
template <class Key>
class RasterCache {
public:
    explicit RasterCache(std::size_t pixelBudget) : pixelBudget(pixelBudget) {}

    /// `make` returns the Bitmap when the key is not known.
    template <class Make>
    Texture Get(const Key& key, Make make) {
        auto entry = entries.find(key);
        if (entry == entries.end()) {
            Bitmap bitmap = make();
            while (!entries.empty() && pixelCount + bitmap.pixels.size() > pixelBudget) ForgetOldest();
            entry = entries.emplace(key, Entry{Texture(std::move(bitmap))}).first;
            pixelCount += entry->second.texture.Pixels().pixels.size();
        }
        entry->second.lastUse = ++uses;
        return entry->second.texture;
    }

private:
    struct Entry {
        Texture texture;
        std::uint64_t lastUse = 0;
    };

    void ForgetOldest() {
        const auto oldest =
            std::ranges::min_element(entries, {}, [](const auto& entry) { return entry.second.lastUse; });
        pixelCount -= oldest->second.texture.Pixels().pixels.size();
        entries.erase(oldest);
    }

    std::map<Key, Entry> entries;
    std::size_t pixelBudget;
    std::size_t pixelCount = 0;
    std::uint64_t uses = 0;
};

}  // namespace gridlash
