#include "engine/render/Drawing.h"

#include <algorithm>
#include <bit>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MemoryDevice.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"

namespace gridlash {
namespace {

/// A renderer, or a group of them that sorts as one.
struct Drawable {
    int sortingOrder;
    const Renderer* renderer;
    std::vector<Drawable> members;
};

/// What there is to draw, each list from the back to the front.
class DrawList {
public:
    DrawList() {
        for (const Object* root : Scene::Roots()) Gather(*root, world);
        Sort(world);
        std::ranges::stable_sort(overlays, {}, &Overlay::sortingOrder);
    }

    void DrawWorld(Painter& painter, const Camera& camera) const {
        if (camera.orthographicSize <= 0) return;
        const Painter::Scope scope(painter);
        Draw(world, painter, camera.WorldToPixels(), camera.cullingMask);
    }

    void DrawOverlays(Painter& painter) const {
        for (Overlay* overlay : overlays) {
            const Painter::Scope scope(painter);
            overlay->Draw(painter);
        }
    }

private:
    void Gather(const Object& object, std::vector<Drawable>& list) {
        if (!object.IsActive()) return;
        if (object.Get<Overlay>()) {
            std::ranges::copy_if(object.GetAllInChildren<Overlay>(), std::back_inserter(overlays),
                                 &Overlay::IsRunning);
            return;
        }
        const SortingGroup* group = object.Get<SortingGroup>();
        if (!group || !group->IsRunning()) return GatherContent(object, list);

        std::vector<Drawable> members;
        GatherContent(object, members);
        Sort(members);
        list.push_back({group->sortingOrder, nullptr, std::move(members)});
    }

    void GatherContent(const Object& object, std::vector<Drawable>& list) {
        for (const auto& component : object.Components()) {
            const auto* renderer = dynamic_cast<const Renderer*>(component.get());
            if (renderer && renderer->IsRunning()) list.push_back({renderer->sortingOrder, renderer});
        }
        for (const Object* child : object.Children()) Gather(*child, list);
    }

    static void Sort(std::vector<Drawable>& list) {
        std::ranges::stable_sort(list, {}, &Drawable::sortingOrder);
    }

    static void Draw(const std::vector<Drawable>& list, Painter& painter, const Affine& view,
                     LayerMask layers) {
        for (const auto& [order, renderer, members] : list) {
            Draw(members, painter, view, layers);
            if (!renderer || !layers.Contains(renderer->Owner().Layer())) continue;
            painter.SetTransform(view * renderer->Owner().DrawnMatrix());
            renderer->Paint(painter);
        }
    }

    std::vector<Drawable> world;
    std::vector<Overlay*> overlays;
};

/// Keeps what is painted on the screen, so that the textures it shows can be drawn before it is sent on.
class ScreenRecording final : public GraphicsDevice {
public:
    void Begin(const Texture&, Pixel background) override { this->background = background; }

    void DrawTriangles(std::span<const Vertex> drawn, const Texture& texture, PixelBox clip) override {
        batches.push_back({vertices.size(), drawn.size(), texture, clip});
        vertices.insert(vertices.end(), drawn.begin(), drawn.end());
    }

    /// Drops what a later batch hides: one that covers the whole screen in opaque colours, such as the
    /// backdrop of a screen laid over another. The pixels stay the same; the device fills fewer.
    void LeaveOutWhatIsHidden(GraphicsDevice& device) {
        for (std::size_t index = batches.size(); index-- > 1;) {
            if (!HidesTheScreen(batches[index], device)) continue;
            batches.erase(batches.begin(), batches.begin() + static_cast<std::ptrdiff_t>(index));
            return;
        }
    }

    bool Shows(const Texture& texture) const {
        return std::ranges::find(batches, texture, &Batch::texture) != batches.end();
    }

    void SendTo(GraphicsDevice& device) {
        device.Begin({}, background);
        for (const Batch& batch : batches) {
            device.Send(std::span(vertices).subspan(batch.first, batch.count), batch.texture, batch.clip);
        }
        // Let go of the textures, which may be the last hold on them.
        batches.clear();
        GiveBackRoom();
    }

private:
    struct Batch {
        std::size_t first;
        std::size_t count;
        Texture texture;
        PixelBox clip;
    };

    bool HidesTheScreen(const Batch& batch, GraphicsDevice& device) const {
        const Vec2 screen = Screen::Size();
        if (batch.clip.left > 0 || batch.clip.top > 0 || batch.clip.right < screen.x ||
            batch.clip.bottom < screen.y)
            return false;
        const auto drawn = std::span(vertices).subspan(batch.first, batch.count);
        if (drawn.empty()) return false;
        // Most batches fail here, in one pass, before their shape is looked at.
        Rect bounds{drawn.front().position, drawn.front().position};
        for (const Vertex& vertex : drawn) {
            if (vertex.color.a != 255) return false;
            bounds.min = glm::min(bounds.min, vertex.position);
            bounds.max = glm::max(bounds.max, vertex.position);
        }
        if (bounds.min.x > 0 || bounds.min.y > 0 || bounds.max.x < screen.x || bounds.max.y < screen.y)
            return false;
        std::vector<Rect> cells;
        if (!AsCells(drawn, cells) || !Covers(cells, {Vec2(0), screen})) return false;
        return !batch.texture || device.IsOpaque(batch.texture);
    }

    /// The upright rectangles that the triangles fill, two to a rectangle, as a grid of a picture is drawn;
    /// false for any other shape.
    static bool AsCells(std::span<const Vertex> drawn, std::vector<Rect>& cells) {
        constexpr std::size_t perCell = 6;
        if (drawn.empty() || drawn.size() % perCell != 0) return false;
        for (std::size_t first = 0; first < drawn.size(); first += perCell) {
            const auto cell = drawn.subspan(first, perCell);
            Rect bounds{cell[0].position, cell[0].position};
            for (const Vertex& corner : cell) {
                bounds.min = glm::min(bounds.min, corner.position);
                bounds.max = glm::max(bounds.max, corner.position);
            }
            // Every corner on a corner of the bounds, and each triangle with three of the four: a triangle
            // that leaves out one corner and one that leaves out the opposite one fill the rectangle.
            int leftOut[2] = {-1, -1};
            for (int triangle = 0; triangle < 2; ++triangle) {
                int seen = 0;
                for (int corner = 0; corner < 3; ++corner) {
                    const Vec2 point = cell[triangle * 3 + corner].position;
                    const bool onX = point.x == bounds.min.x || point.x == bounds.max.x;
                    const bool onY = point.y == bounds.min.y || point.y == bounds.max.y;
                    if (!onX || !onY) return false;
                    seen |= 1 << ((point.x == bounds.max.x ? 1 : 0) + (point.y == bounds.max.y ? 2 : 0));
                }
                if (std::popcount(static_cast<unsigned>(seen)) != 3) return false;
                leftOut[triangle] = std::countr_zero(static_cast<unsigned>(~seen & 0xf));
            }
            if ((leftOut[0] ^ leftOut[1]) != 3) return false;
            cells.push_back(bounds);
        }
        return true;
    }

    /// Whether the rectangles leave no part of `area` uncovered, band by band from the top.
    static bool Covers(const std::vector<Rect>& cells, const Rect& area) {
        std::vector<float> edges{area.min.y, area.max.y};
        for (const Rect& cell : cells) {
            for (const float y : {cell.min.y, cell.max.y}) {
                if (y > area.min.y && y < area.max.y) edges.push_back(y);
            }
        }
        std::ranges::sort(edges);
        for (std::size_t band = 0; band + 1 < edges.size(); ++band) {
            if (edges[band] == edges[band + 1]) continue;
            const float middle = (edges[band] + edges[band + 1]) / 2;
            std::vector<std::pair<float, float>> spans;
            for (const Rect& cell : cells) {
                if (cell.min.y <= middle && cell.max.y >= middle) spans.emplace_back(cell.min.x, cell.max.x);
            }
            std::ranges::sort(spans);
            float reached = area.min.x;
            for (const auto& [from, to] : spans) {
                if (from > reached) break;
                reached = std::max(reached, to);
            }
            if (reached < area.max.x) return false;
        }
        return true;
    }

    /// The room kept is what the busiest frame of the last second needed: a crowded moment, such as a burst
    /// of confetti, leaves none of its room behind.
    void GiveBackRoom() {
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

    Pixel background;
    // Every batch's vertices, one after the other; reused from frame to frame.
    std::vector<Vertex> vertices;
    std::vector<Batch> batches;
    std::size_t busiest = 0;
    int frames = 0;
};

}  // namespace

void DrawFrame(GraphicsDevice& device) {
    const DrawList list;
    const std::vector<Camera*> cameras = Camera::All();

    // The screen first, into memory: a camera that draws into a texture draws only when the screen shows it.
    static ScreenRecording screen;
    {
        const Camera* mainCamera = Camera::Main();
        Painter painter(screen, {}, mainCamera ? mainCamera->backgroundColor.WithAlpha(1) : Color::Black());
        for (const Camera* camera : cameras) {
            if (!camera->targetTexture) list.DrawWorld(painter, *camera);
        }
        list.DrawOverlays(painter);
    }

    screen.LeaveOutWhatIsHidden(device);
    for (const Camera* camera : cameras) {
        if (!camera->targetTexture || !screen.Shows(camera->targetTexture)) continue;
        Painter painter(device, camera->targetTexture, camera->backgroundColor);
        list.DrawWorld(painter, *camera);
    }
    screen.SendTo(device);
}

Bitmap TakeScreenshot() {
    MemoryDevice device;
    DrawFrame(device);
    return device.ScreenPixels();
}

}  // namespace gridlash
