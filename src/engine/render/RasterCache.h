#pragma once

#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <optional>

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
            Texture made = make();
            const double area = AreaOf(made.Size());
            entry = entries.emplace(key, Entry{.texture = std::move(made), .area = area}).first;
            pixelCount += area;
        }
        Entry& found = entry->second;
        if (found.making) TakeOver(found);
        NoteShown(found);
        return found.texture;
    }

    /// Has the workers make the texture of `pixels` that `make` returns, unless it is known; nothing when
    /// they are not running. `make` runs on another thread, and may not touch what the frame changes.
    template <class Make>
    void Prepare(const Key& key, Vec2 pixels, Make make) {
        if (Entry* entry = MakeElsewhere(key, pixels, std::move(make))) entry->prepared = true;
    }

    /// Like Get, but while the workers run, a texture that is neither known nor ready is left to them when
    /// a relative of it, a key from `first` to `last`, is ready: the relative nearest in size stands in until
    /// the workers are done. What grows, shrinks or pulses through sizes is then made beside the frames.
    /// `make` runs on this thread, `makeThere` on a worker.
    template <class Make, class MakeThere>
    Texture GetOrStandIn(const Key& key, const Key& first, const Key& last, Vec2 pixels, Make make,
                         MakeThere makeThere) {
        if (!Workers::AreRunning() || IsMade(key)) return Get(key, make);
        const auto standIn = NearestReady(first, last, pixels);
        if (standIn == entries.end()) return Get(key, make);

        Texture shown = standIn->second.texture;
        NoteShown(standIn->second);
        MakeElsewhere(key, pixels, std::move(makeThere));
        return shown;
    }

    /// Whether the texture can be shown now, rather than what was shown before in its place:
    /// IsReadyOrMakeElsewhere holds, or a relative of it stands in (GetOrStandIn). If not, the workers begin
    /// to make it, and it is kept only while it is shown. `make` runs on a worker.
    template <class Make>
    bool CanShow(const Key& key, const Key& first, const Key& last, Vec2 pixels, Make make) {
        const bool standsIn = Workers::AreRunning() && NearestReady(first, last, pixels) != entries.end();
        return standsIn || IsReadyOrMakeElsewhere(key, pixels, std::move(make));
    }

    /// Whether the texture is made, or was prepared for the scene on the screen, which is what a frame shows
    /// when it comes (Get makes it then if no worker has begun it), or the workers are not running. If not,
    /// they begin to make it, and it is kept only while it is shown.
    template <class Make>
    bool IsReadyOrMakeElsewhere(const Key& key, Vec2 pixels, Make make) {
        if (!Workers::AreRunning()) return true;
        if (const auto known = entries.find(key); known != entries.end()) {
            Entry& entry = known->second;
            if (IsReady(entry) || (entry.prepared && entry.scene == sceneCount)) return true;
        }
        MakeElsewhere(key, pixels, std::move(make));
        return false;
    }

    /// Whether the texture is known and made.
    bool IsMade(const Key& key) {
        const auto known = entries.find(key);
        return known != entries.end() && IsReady(known->second);
    }

    /// The key that GetOrStandIn would show in place of one from `first` to `last` that is not ready.
    std::optional<Key> NearestReadyKey(const Key& first, const Key& last, Vec2 pixels) {
        const auto nearest = NearestReady(first, last, pixels);
        if (nearest == entries.end()) return std::nullopt;
        return nearest->first;
    }

    /// Forgets the texture, when it was prepared for the scene on the screen and that scene has not shown
    /// it: what it was prepared for will not come. One that the workers are still making goes unused.
    void ForgetUnshown(const Key& key) {
        const auto entry = entries.find(key);
        if (entry == entries.end() || !entry->second.prepared || entry->second.scene != sceneCount ||
            entry->second.shownInScene)
            return;
        pixelCount -= entry->second.area;
        entries.erase(entry);
    }

private:
    /// Run once, by whoever comes first.
    struct Job {
        explicit Job(std::function<Texture()> make) : task(std::move(make)), made(task.get_future()) {}
        void Run() {
            if (!begun.exchange(true)) task();
        }
        bool IsDone() const { return made.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }
        std::packaged_task<Texture()> task;
        std::future<Texture> made;
        std::atomic<bool> begun = false;
    };

    struct Entry {
        Texture texture;
        /// While the workers make the texture: the job, which the frame that needs it before a worker has
        /// begun it runs itself.
        std::shared_ptr<Job> making;
        /// In pixels; known before the texture is made.
        double area = 0;
        std::uint64_t lastFrame = 0;
        /// The scene that last showed it, or that it was prepared for.
        std::uint64_t scene = 0;
        bool prepared = false;
        /// Whether `scene` has shown it.
        bool shownInScene = false;
    };

    static constexpr std::uint64_t framesKept = 120;

    static double AreaOf(Vec2 size) { return static_cast<double>(size.x) * size.y; }

    void NoteShown(Entry& entry) const {
        entry.lastFrame = Time::FrameCount();
        entry.scene = sceneCount;
        entry.shownInScene = true;
    }

    /// Makes the texture here if no worker has begun it, or waits for the one that has: a frame never
    /// waits for the jobs queued before it.
    static void TakeOver(Entry& entry) {
        entry.making->Run();
        entry.texture = std::exchange(entry.making, {})->made.get();
    }

    static bool IsReady(Entry& entry) {
        if (!entry.making) return true;
        if (!entry.making->IsDone()) return false;
        entry.texture = std::exchange(entry.making, {})->made.get();
        return true;
    }

    /// The entry that the workers make, or made; none when they are not running.
    template <class Make>
    Entry* MakeElsewhere(const Key& key, Vec2 pixels, Make make) {
        if (!Workers::AreRunning()) return nullptr;
        auto entry = entries.find(key);
        if (entry == entries.end()) {
            Trim();
            auto job = std::make_shared<Job>(std::move(make));
            entry = entries.emplace(key, Entry{.making = job, .area = AreaOf(pixels)}).first;
            pixelCount += AreaOf(pixels);
            Workers::Run([job] { job->Run(); });
        }
        Entry& found = entry->second;
        found.lastFrame = std::max(found.lastFrame, Time::FrameCount());
        if (std::exchange(found.scene, sceneCount) != sceneCount) found.shownInScene = false;
        return &found;
    }

    /// Of the ready entries from `first` to `last`, the smallest that is at least `pixels` wide, or else
    /// the widest: a picture shown smaller than it was made loses less than one shown larger.
    auto NearestReady(const Key& first, const Key& last, Vec2 pixels) {
        auto nearest = entries.end();
        for (auto entry = entries.lower_bound(first); entry != entries.end() && !(last < entry->first);
             ++entry) {
            if (!IsReady(entry->second) || !entry->second.texture) continue;
            if (nearest == entries.end()) {
                nearest = entry;
                continue;
            }
            const float width = entry->second.texture.Size().x, best = nearest->second.texture.Size().x;
            const bool covers = width >= pixels.x, bestCovers = best >= pixels.x;
            if (covers != bestCovers ? covers : (covers ? width < best : width > best)) nearest = entry;
        }
        return nearest;
    }

    bool IsKept(const Entry& entry) const {
        if (entry.making) return true;
        if (entry.scene != sceneCount) return false;
        return entry.prepared || entry.lastFrame + framesKept >= Time::FrameCount();
    }

    void Trim() {
        // What the workers have finished is counted as it is.
        for (auto& [key, entry] : entries) IsReady(entry);
        while (pixelCount >= budgetInScreens * AreaOf(Screen::Size())) {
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
    double pixelCount = 0;
    std::uint64_t sceneCount = 0;
};

}  // namespace gridlash
