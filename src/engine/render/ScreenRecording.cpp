#include "engine/render/ScreenRecording.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <functional>
#include <numeric>
#include <string_view>
#include <utility>

#include "engine/core/Polygon.h"
#include "engine/core/Screen.h"

namespace gridlash {
namespace {

constexpr std::size_t verticesPerCell = 6;

/// Pictures of what stands still kept at most.
constexpr std::size_t mostStillPictures = 2;

/// Frames for which a picture no longer shown is kept for reuse: the coming of a panel, and more.
constexpr std::uint64_t framesToKeepSpare = 300;

/// Screens of pixels by which a run must have grown around its picture to be drawn anew.
constexpr double worthRedrawing = 0.25;

/// Cells of a cover looked at, at most: more belong to a pattern of small tiles, which covers nothing whole.
constexpr std::size_t mostCoverCells = 256;

glm::ivec2 ScreenPixels() {
    return glm::ivec2(glm::floor(Screen::Size()));
}

double AreaOf(const PixelBox& box) {
    return static_cast<double>(std::max(box.right - box.left, 0)) * std::max(box.bottom - box.top, 0);
}

bool IsEmpty(const PixelBox& box) {
    return box.right <= box.left || box.bottom <= box.top;
}

PixelBox Intersection(const PixelBox& one, const PixelBox& other) {
    return {std::max(one.left, other.left), std::max(one.top, other.top), std::min(one.right, other.right),
            std::min(one.bottom, other.bottom)};
}

PixelBox Union(const PixelBox& one, const PixelBox& other) {
    if (IsEmpty(one)) return other;
    if (IsEmpty(other)) return one;
    return {std::min(one.left, other.left), std::min(one.top, other.top), std::max(one.right, other.right),
            std::max(one.bottom, other.bottom)};
}

/// The pixels whose centres lie inside the bounds, inside the clip: those that a device fills.
PixelBox PixelsInside(Vec2 min, Vec2 max, const PixelBox& clip) {
    const auto first = [](float edge) { return static_cast<int>(std::ceil(edge - 0.5f)); };
    return Intersection({first(min.x), first(min.y), first(max.x), first(max.y)}, clip);
}

/// The upright rectangle that a cell of two triangles fills, as a grid of a picture is drawn; nothing for
/// any other shape.
std::optional<Rect> RectangleOf(std::span<const Vertex> cell) {
    Rect bounds{cell[0].position, cell[0].position};
    for (const Vertex& corner : cell) {
        bounds.min = glm::min(bounds.min, corner.position);
        bounds.max = glm::max(bounds.max, corner.position);
    }
    // Every corner on a corner of the bounds, and each triangle with three of the four: a triangle that
    // leaves out one corner and one that leaves out the opposite one fill the rectangle.
    int leftOut[2] = {-1, -1};
    for (int triangle = 0; triangle < 2; ++triangle) {
        int seen = 0;
        for (int corner = 0; corner < 3; ++corner) {
            const Vec2 point = cell[triangle * 3 + corner].position;
            const bool onX = point.x == bounds.min.x || point.x == bounds.max.x;
            const bool onY = point.y == bounds.min.y || point.y == bounds.max.y;
            if (!onX || !onY) return std::nullopt;
            seen |= 1 << ((point.x == bounds.max.x ? 1 : 0) + (point.y == bounds.max.y ? 2 : 0));
        }
        if (std::popcount(static_cast<unsigned>(seen)) != 3) return std::nullopt;
        leftOut[triangle] = std::countr_zero(static_cast<unsigned>(~seen & 0xf));
    }
    if ((leftOut[0] ^ leftOut[1]) != 3) return std::nullopt;
    return bounds;
}

/// Whether the boxes leave no pixel of `area` uncovered, band by band from the top.
bool Covers(const std::vector<PixelBox>& boxes, const PixelBox& area) {
    std::vector<int> edges{area.top, area.bottom};
    for (const PixelBox& box : boxes) {
        for (const int y : {box.top, box.bottom}) {
            if (y > area.top && y < area.bottom) edges.push_back(y);
        }
    }
    std::ranges::sort(edges);
    std::vector<std::pair<int, int>> spans;
    for (std::size_t band = 0; band + 1 < edges.size(); ++band) {
        if (edges[band] == edges[band + 1]) continue;
        spans.clear();
        for (const PixelBox& box : boxes) {
            if (box.top <= edges[band] && box.bottom >= edges[band + 1])
                spans.emplace_back(box.left, box.right);
        }
        std::ranges::sort(spans);
        int reached = area.left;
        for (const auto& [from, to] : spans) {
            if (from > reached) break;
            reached = std::max(reached, to);
        }
        if (reached < area.right) return false;
    }
    return true;
}

std::uint64_t KeyOf(std::span<const Vertex> drawn, const Texture& texture, const PixelBox& clip) {
    const std::string_view bytes(reinterpret_cast<const char*>(drawn.data()), drawn.size_bytes());
    std::uint64_t key = std::hash<std::string_view>{}(bytes);
    const auto mix = [&key](std::uint64_t value) {
        constexpr std::uint64_t golden = 0x9e3779b97f4a7c15;
        key ^= value + golden + (key << 6) + (key >> 2);
    };
    mix(texture ? texture.Data()->stamp : 0);
    for (const int side : {clip.left, clip.top, clip.right, clip.bottom})
        mix(static_cast<std::uint32_t>(side));
    return key;
}

/// A texture that a camera draws into changes from frame to frame without a stamp.
bool MayStandStill(const Texture& texture) {
    return !texture || !texture.Data()->isTarget;
}

}  // namespace

void ScreenRecording::DrawTriangles(std::span<const Vertex> drawn, const Texture& texture, PixelBox clip) {
    batches.push_back({vertices.size(), drawn.size(), texture, clip});
    vertices.insert(vertices.end(), drawn.begin(), drawn.end());
}

void ScreenRecording::LeaveOutWhatIsHidden() {
    const glm::ivec2 size = ScreenPixels();
    const PixelBox screen{0, 0, size.x, size.y};
    const double screenArea = AreaOf(screen);
    std::vector<PixelBox> cover;
    double coverArea = 0;
    // From the front to the back, the opaque cells that lie over everything before them.
    for (std::size_t index = batches.size(); index-- > 0 && cover.size() < mostCoverCells;) {
        Batch& batch = batches[index];
        const auto drawn = VerticesOf(batch);
        if (drawn.size() % verticesPerCell != 0) continue;
        for (std::size_t first = drawn.size(); first >= verticesPerCell; first -= verticesPerCell) {
            const auto cell = drawn.subspan(first - verticesPerCell, verticesPerCell);
            // The rest of a batch that holds another shape cannot be read as cells.
            const std::optional<Rect> rectangle = RectangleOf(cell);
            if (!rectangle) break;
            if (std::ranges::any_of(cell, [](const Vertex& corner) { return corner.color.a != 255; }))
                continue;
            const PixelBox filled = PixelsInside(rectangle->min, rectangle->max, batch.clip);
            if (IsEmpty(filled)) continue;
            if (batch.texture && !batch.texture.Data()->opaque) break;
            cover.push_back(filled);
            coverArea += AreaOf(filled);
            if (coverArea < screenArea || !Covers(cover, screen)) continue;

            const std::size_t hidden = first - verticesPerCell;
            batch.first += hidden;
            batch.count -= hidden;
            batches.erase(batches.begin(), batches.begin() + static_cast<std::ptrdiff_t>(index));
            return;
        }
    }
}

bool ScreenRecording::Shows(const Texture& texture) const {
    return std::ranges::find(batches, texture, &Batch::texture) != batches.end();
}

void ScreenRecording::ReuseWhatStandsStill(GraphicsDevice& device) {
    // Its pictures fit the screen: another device, or another size of the screen, starts them anew.
    if (device.Id() != deviceId || ScreenPixels() != screenPixels) {
        deviceId = device.Id();
        screenPixels = ScreenPixels();
        lastKeys.clear();
        still.clear();
        spare.clear();
    }
    ++framesDrawn;
    std::vector<std::uint64_t> keys;
    keys.reserve(batches.size());
    for (Batch& batch : batches) {
        batch.key = KeyOf(VerticesOf(batch), batch.texture, batch.clip);
        keys.push_back(batch.key);
    }
    std::ranges::sort(keys);

    std::vector<Run> chosen = ChooseStillRuns();
    // A new picture costs a texture, made and cleared in the frame: one a frame, so that a panel whose layers
    // all come to rest at once does not stall.
    bool drawing = false;
    std::erase_if(chosen, [&drawing](const Run& run) { return !run.kept && std::exchange(drawing, true); });
    // All is drawn before any batch is replaced, which would move the runs.
    for (std::size_t index = 0; index < still.size(); ++index) {
        if (std::ranges::find(chosen, std::optional(index), &Run::kept) == chosen.end())
            spare.push_back({std::move(still[index].picture), framesDrawn});
    }
    std::vector<StillPicture> pictures;
    for (const Run& run : chosen) {
        if (run.kept) {
            pictures.push_back(std::move(still[*run.kept]));
            continue;
        }
        pictures.push_back(DrawStillPicture(run, PictureFor(run.box), device));
    }
    still = std::move(pictures);
    // A large texture takes the device milliseconds to make, so those that are no longer shown are kept for
    // the next screen that comes to rest, for a while.
    std::erase_if(spare, [this](const Spare& kept) { return framesDrawn - kept.since > framesToKeepSpare; });

    std::vector<std::size_t> order(chosen.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::sort(order, std::greater{}, [&](std::size_t index) { return chosen[index].first; });
    for (const std::size_t index : order) SendPictureInstead(chosen[index].first, still[index]);
    lastKeys = std::move(keys);
}

std::vector<ScreenRecording::Run> ScreenRecording::ChooseStillRuns() const {
    const double screenArea = AreaOf({0, 0, ScreenPixels().x, ScreenPixels().y});
    const std::vector<Run> runs = StillRuns();
    const auto within = [](const Run& inner, const Run& outer) {
        return inner.first >= outer.first && inner.end <= outer.end;
    };
    const auto overlap = [](const Run& one, const Run& other) {
        return one.first < other.end && other.first < one.end;
    };

    std::vector<Run> candidates;
    for (std::size_t index = 0; index < still.size(); ++index) {
        const std::optional<std::size_t> at = FindStillPicture(still[index]);
        if (!at) continue;
        const StillPicture& kept = still[index];
        const Run run{*at, *at + kept.batches.size(), kept.box, kept.pixels, kept.spared, index};
        // A run that has grown around its picture, as a panel that came in settles, is drawn anew.
        const auto around = std::ranges::find_if(runs, [&](const Run& other) { return within(run, other); });
        if (around != runs.end() && around->spared > run.spared + worthRedrawing * screenArea) continue;
        candidates.push_back(run);
    }
    for (const Run& run : runs) {
        const bool taken =
            std::ranges::any_of(candidates, [&](const Run& other) { return overlap(run, other); });
        if (run.spared > 0 && !taken) candidates.push_back(run);
    }
    std::ranges::stable_sort(candidates, std::greater{}, &Run::spared);

    std::vector<Run> chosen;
    for (const Run& run : candidates) {
        if (chosen.size() == mostStillPictures) break;
        if (std::ranges::none_of(chosen, [&](const Run& other) { return overlap(run, other); }))
            chosen.push_back(run);
    }
    // Their pictures together must fill half the pixels or less of what they show, or the best one alone.
    const auto halves = [](std::span<const Run> some) {
        double pixels = 0;
        double area = 0;
        for (const Run& run : some) {
            pixels += run.pixels;
            area += AreaOf(run.box);
        }
        return pixels >= 2 * area;
    };
    if (!halves(chosen)) chosen.resize(std::min<std::size_t>(chosen.size(), 1));
    if (!halves(chosen)) chosen.clear();
    return chosen;
}

std::vector<ScreenRecording::Run> ScreenRecording::StillRuns() const {
    const auto stood = [&](const Batch& batch) {
        return MayStandStill(batch.texture) && std::ranges::binary_search(lastKeys, batch.key);
    };
    const glm::ivec2 size = ScreenPixels();
    std::vector<Run> runs;
    for (std::size_t first = 0; first < batches.size();) {
        if (!stood(batches[first])) {
            ++first;
            continue;
        }
        Run run{first, first};
        for (; run.end < batches.size() && stood(batches[run.end]); ++run.end) {
            const Batch& batch = batches[run.end];
            const auto drawn = VerticesOf(batch);
            run.pixels += PixelsCovered(drawn, batch.clip);
            for (std::size_t corner = 0; corner + 2 < drawn.size(); corner += 3) {
                const Triangle triangle{drawn[corner].position, drawn[corner + 1].position,
                                        drawn[corner + 2].position};
                const Rect bounds = BoundsOf(triangle);
                run.box = Union(run.box, PixelsInside(bounds.min, bounds.max, batch.clip));
            }
        }
        // The picture of what lies at the bottom starts from the background, which it hides.
        if (first == 0) run.box = {0, 0, size.x, size.y};
        run.spared = run.pixels - AreaOf(run.box);
        runs.push_back(run);
        first = run.end;
    }
    return runs;
}

std::optional<std::size_t> ScreenRecording::FindStillPicture(const StillPicture& picture) const {
    const std::vector<Batch>& kept = picture.batches;
    if (kept.empty()) return std::nullopt;
    const auto same = [&](const Batch& now, const Batch& then) {
        const auto drawn = VerticesOf(now);
        const auto keptDrawn = std::span(picture.vertices).subspan(then.first, then.count);
        return now.key == then.key && now.texture == then.texture && now.clip == then.clip &&
               drawn.size() == keptDrawn.size() &&
               std::memcmp(drawn.data(), keptDrawn.data(), drawn.size_bytes()) == 0;
    };
    for (std::size_t first = 0; first + kept.size() <= batches.size(); ++first) {
        if (picture.fromBackground && (first > 0 || background != picture.background)) break;
        if (std::ranges::equal(std::span(batches).subspan(first, kept.size()), kept, same)) return first;
    }
    return std::nullopt;
}

RenderTexture ScreenRecording::PictureFor(const PixelBox& box) {
    // Sizes rise in steps, so that a spare serves a run that has grown a little, up to the screen's.
    constexpr int step = 64;
    const auto fitted = [](int length, int most) {
        return std::min((length + step - 1) / step * step, most);
    };
    const glm::ivec2 size(fitted(box.right - box.left, screenPixels.x),
                          fitted(box.bottom - box.top, screenPixels.y));
    // The smallest spare that holds the box.
    auto best = spare.end();
    double bestArea = 0;
    for (auto kept = spare.begin(); kept != spare.end(); ++kept) {
        const glm::ivec2 sides(kept->picture.Size());
        if (sides.x < size.x || sides.y < size.y) continue;
        const double area = AreaOf({0, 0, sides.x, sides.y});
        if (best != spare.end() && area >= bestArea) continue;
        best = kept;
        bestArea = area;
    }
    if (best != spare.end()) {
        RenderTexture picture = std::move(best->picture);
        spare.erase(best);
        return picture;
    }
    RenderTexture picture(size.x, size.y);
    // Shown pixel for pixel.
    picture.SetSmooth(false);
    return picture;
}

ScreenRecording::StillPicture ScreenRecording::DrawStillPicture(const Run& run, RenderTexture picture,
                                                                GraphicsDevice& device) const {
    StillPicture still{std::move(picture)};
    still.fromBackground = run.first == 0;
    still.background = background;
    still.box = run.box;
    still.pixels = run.pixels;
    still.spared = run.spared;
    const auto drawings = std::span(batches).subspan(run.first, run.end - run.first);
    // One that starts from the background hides all below it, and is sent without blending.
    still.picture.Data()->opaque = still.fromBackground && background.a == 255;
    device.Begin(still.picture, still.fromBackground ? background : Pixel{});
    SendJoined(drawings, device, {run.box.left, run.box.top});
    for (Batch kept : drawings) {
        const auto drawn = VerticesOf(kept);
        kept.first = still.vertices.size();
        still.vertices.insert(still.vertices.end(), drawn.begin(), drawn.end());
        still.batches.push_back(std::move(kept));
    }
    return still;
}

void ScreenRecording::SendPictureInstead(std::size_t first, const StillPicture& still) {
    const PixelBox& box = still.box;
    const Vec2 size = still.picture.Size();
    // The picture holds the box from its top left corner.
    const Vec2 origin(box.left, box.top);
    const auto corner = [&](int x, int y) {
        const Vec2 position(x, y);
        return Vertex{position, (position - origin) / size, {255, 255, 255, 255}};
    };
    const Vertex topLeft = corner(box.left, box.top), topRight = corner(box.right, box.top);
    const Vertex bottomLeft = corner(box.left, box.bottom), bottomRight = corner(box.right, box.bottom);
    const std::size_t start = vertices.size();
    vertices.insert(vertices.end(), {topLeft, topRight, bottomRight, topLeft, bottomRight, bottomLeft});

    const auto from = batches.begin() + static_cast<std::ptrdiff_t>(first);
    const auto to = from + static_cast<std::ptrdiff_t>(still.batches.size());
    *from = {start, verticesPerCell, still.picture, box};
    batches.erase(from + 1, to);
}

void ScreenRecording::SendTo(GraphicsDevice& device) {
    device.Begin({}, background);
    SendJoined(batches, device);
    // Let go of the textures, which may be the last hold on them.
    batches.clear();
    GiveBackRoom();
}

void ScreenRecording::SendJoined(std::span<const Batch> drawings, GraphicsDevice& device,
                                 glm::ivec2 origin) const {
    std::vector<Vertex> moved;
    for (std::size_t first = 0; first < drawings.size();) {
        const Batch& batch = drawings[first];
        std::size_t count = batch.count;
        std::size_t end = first + 1;
        for (; end < drawings.size(); ++end) {
            const Batch& next = drawings[end];
            if (next.first != batch.first + count || next.texture != batch.texture || next.clip != batch.clip)
                break;
            count += next.count;
        }
        first = end;
        const auto sent = std::span(vertices).subspan(batch.first, count);
        if (origin == glm::ivec2(0)) {
            device.Send(sent, batch.texture, batch.clip);
            continue;
        }
        moved.assign(sent.begin(), sent.end());
        for (Vertex& vertex : moved) vertex.position -= Vec2(origin);
        const PixelBox& clip = batch.clip;
        device.Send(
            moved, batch.texture,
            {clip.left - origin.x, clip.top - origin.y, clip.right - origin.x, clip.bottom - origin.y});
    }
}

void ScreenRecording::GiveBackRoom() {
    // A crowded moment, such as a burst of confetti, leaves none of its room behind.
    constexpr int framesPerLook = 60;
    busiest = std::max(busiest, vertices.size());
    vertices.clear();
    if (++frames < framesPerLook) return;
    if (vertices.capacity() > 2 * busiest) {
        std::vector<Vertex> smaller;
        smaller.reserve(busiest);
        vertices.swap(smaller);
    }
    frames = 0;
    busiest = 0;
}

}  // namespace gridlash
