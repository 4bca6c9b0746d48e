#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ranges>

#include "engine/core/Screen.h"
#include "engine/core/Tasks.h"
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

/// How long a texture begun beside the frames is kept.
enum class RasterKept {
    /// While the scene on the screen lasts, until it is let go of: it was prepared for that scene.
    ForTheScene,
    /// Like any texture that is shown.
    WhileShown,
    /// For what may come next, until it is dropped: made only once nothing that the frames need waits. It
    /// has a budget of its own, beyond which it is not begun, and pushes nothing out.
    Ahead,
};

/// Keeps textures that are slow to make, each with the task that makes it. Beyond its budget it forgets the
/// longest unused, but never one that the scene on the screen has shown in the last two seconds: what pulses
/// or comes round again between two sizes would otherwise be made anew each time. Nor does it forget what was
/// prepared for the scene on the screen, while that scene lasts and until it is let go of, what was begun
/// ahead for it until that is dropped, or what is being made.
template <class Key>
class RasterCache : public Tracked {
public:
    using Kept = RasterKept;

    /// The budgets grow with the screen, as the pictures do; without one of its own, what may come next has
    /// the cache's again.
    explicit RasterCache(float budgetInScreens, std::optional<float> aheadInScreens = std::nullopt)
        : budgetInScreens(budgetInScreens), aheadInScreens(aheadInScreens.value_or(budgetInScreens)) {
        Scene::ActiveSceneChanged.Add({this, [this](const std::string&) { ++sceneCount; }});
    }

    /// The texture of `key`. One not known is made here by `make`; one being made is taken over, or waited
    /// for when a thread has begun it. An error that its task raised is raised here.
    template <class Make>
    Texture Get(const Key& key, Make make) {
        auto entry = entries.find(key);
        if (entry == entries.end()) {
            // Room is made first, which keeps the peak low; the budget may be exceeded by this one.
            Trim();
            Texture made = make();
            const double area = AreaOf(made.Size());
            entry =
                entries.emplace(key, Entry{.task = Task<Texture>::Done(std::move(made)), .area = area}).first;
            pixelCount += area;
        }
        Entry& found = entry->second;
        Texture texture = found.task.Get();
        NoteShown(found);
        return texture;
    }

    /// Begins making the texture of `pixels` that `make` returns beside the frames, unless it is known, and
    /// returns its task. Nothing is begun without a pool: the frame that shows it then makes it no later.
    /// `make` runs on another thread, and may not touch what the frame changes.
    template <class Make>
    Task<Texture> Begin(const Key& key, Vec2 pixels, Kept kept, Make make) {
        if (!Tasks::PoolRuns()) return {};
        const bool ahead = kept == Kept::Ahead;
        auto entry = entries.find(key);
        if (entry == entries.end()) {
            // What may come next has a budget of its own, and pushes nothing out.
            if (ahead && PixelsOnlyAhead() + AreaOf(pixels) > aheadInScreens * AreaOf(Screen::Size()))
                return {};
            if (!ahead) Trim();
            const auto turn = ahead ? Tasks::Turn::Later : Tasks::Turn::Now;
            entry = entries
                        .emplace(key, Entry{.task = Task<Texture>::Start(std::move(make), turn),
                                            .area = AreaOf(pixels)})
                        .first;
            pixelCount += AreaOf(pixels);
        } else if (!ahead) {
            // Begun ahead, it is needed now.
            entry->second.task.Hasten();
        }
        Entry& found = entry->second;
        found.lastFrame = std::max(found.lastFrame, Time::FrameCount());
        if (std::exchange(found.scene, sceneCount) != sceneCount) {
            found.shownInScene = false;
            found.ahead = false;
        }
        found.letGo = false;
        if (kept == Kept::ForTheScene) found.prepared = true;
        if (ahead) found.ahead = true;
        return found.task;
    }

    /// Whether the texture is made.
    bool IsMade(const Key& key) const {
        const auto known = entries.find(key);
        return known != entries.end() && known->second.task.Result();
    }

    /// Whether it was prepared for the scene on the screen, made or not: the frame that shows it takes over
    /// what is left to do.
    bool IsPrepared(const Key& key) const {
        const auto known = entries.find(key);
        return known != entries.end() && known->second.prepared && known->second.scene == sceneCount;
    }

    /// Of the made textures from `first` to `last`, the smallest that is at least `pixels` wide, or else the
    /// widest: a picture shown smaller than it was made loses less than one shown larger.
    std::optional<Key> NearestMade(const Key& first, const Key& last, Vec2 pixels) const {
        std::optional<Key> nearest;
        float best = 0;
        for (auto entry = entries.lower_bound(first); entry != entries.end() && !(last < entry->first);
             ++entry) {
            const Texture* made = entry->second.task.Result();
            if (!made || !*made) continue;
            const float width = made->Size().x;
            const bool covers = width >= pixels.x, bestCovers = best >= pixels.x;
            if (!nearest || (covers != bestCovers ? covers : (covers ? width < best : width > best))) {
                nearest = entry->first;
                best = width;
            }
        }
        return nearest;
    }

    /// What was prepared for the scene on the screen and not shown by it is forgotten: what it was prepared
    /// for will not come, and its task, if it has not begun, is dropped. With `evenShown`, what has been
    /// shown is no longer kept either, for the scene or for having been shown lately: it goes first once
    /// beyond the budget, unless it is shown or prepared again before.
    void Release(const Key& key, bool evenShown) {
        const auto entry = entries.find(key);
        if (entry == entries.end()) return;
        Entry& found = entry->second;
        const bool unshown = found.prepared && found.scene == sceneCount && !found.shownInScene;
        if (unshown) {
            pixelCount -= found.area;
            entries.erase(entry);
        } else if (evenShown) {
            found.prepared = false;
            found.letGo = true;
        }
    }

    /// What was begun ahead for what no longer may come is kept no longer, unless the scene on the screen has
    /// prepared or shown it since: what is made goes first once beyond the budget, and what is not is
    /// forgotten, its task dropped if it has not begun.
    void DropAhead(const Key& key) {
        const auto entry = entries.find(key);
        if (entry == entries.end() || !entry->second.ahead) return;
        Entry& found = entry->second;
        found.ahead = false;
        if (found.scene == sceneCount && (found.prepared || found.shownInScene)) return;
        if (found.task.IsDone()) {
            found.letGo = true;
            return;
        }
        pixelCount -= found.area;
        entries.erase(entry);
    }

private:
    struct Entry {
        Task<Texture> task;
        /// In pixels; known before the texture is made.
        double area = 0;
        std::uint64_t lastFrame = 0;
        /// The scene that last showed it, or that it was prepared for.
        std::uint64_t scene = 0;
        bool prepared = false;
        /// Whether `scene` has shown it.
        bool shownInScene = false;
        /// Whether what showed it can show it no more, and nothing has shown or prepared it since.
        bool letGo = false;
        /// Whether it was begun ahead for the scene on the screen, and not dropped since.
        bool ahead = false;
    };

    static constexpr std::uint64_t framesKept = 120;

    static double AreaOf(Vec2 size) { return static_cast<double>(size.x) * size.y; }

    double Budget() const { return budgetInScreens * AreaOf(Screen::Size()); }

    void NoteShown(Entry& entry) const {
        entry.lastFrame = Time::FrameCount();
        entry.scene = sceneCount;
        entry.shownInScene = true;
        entry.letGo = false;
    }

    bool IsKept(const Entry& entry) const {
        if (!entry.task.IsDone()) return true;
        if (entry.scene != sceneCount) return false;
        return entry.prepared || entry.ahead ||
               (!entry.letGo && entry.lastFrame + framesKept >= Time::FrameCount());
    }

    /// Whether it was begun ahead and nothing else has claimed it.
    bool IsOnlyAhead(const Entry& entry) const {
        return entry.ahead && entry.scene == sceneCount && !entry.prepared && !entry.shownInScene;
    }

    double PixelsOnlyAhead() const {
        double pixels = 0;
        for (const Entry& entry : entries | std::views::values)
            if (IsOnlyAhead(entry)) pixels += entry.area;
        return pixels;
    }

    void Trim() {
        // What is only ahead is kept, so forgetting the rest leaves its sum as it is.
        const double onlyAhead = PixelsOnlyAhead();
        while (pixelCount - onlyAhead >= Budget()) {
            auto oldest = entries.end();
            for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
                if (IsKept(entry->second)) continue;
                if (oldest == entries.end() || entry->second.lastFrame < oldest->second.lastFrame)
                    oldest = entry;
            }
            if (oldest == entries.end()) return;
            pixelCount -= oldest->second.area;
            entries.erase(oldest);
        }
    }

    std::map<Key, Entry> entries;
    float budgetInScreens;
    float aheadInScreens;
    double pixelCount = 0;
    std::uint64_t sceneCount = 0;
};

}  // namespace gridlash
