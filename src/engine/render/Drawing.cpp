#include "engine/render/Drawing.h"

#include <algorithm>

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

    bool Shows(const Texture& texture) const {
        return std::ranges::find(batches, texture, &Batch::texture) != batches.end();
    }

    void SendTo(GraphicsDevice& device) {
        device.Begin({}, background);
        for (const Batch& batch : batches) {
            device.DrawTriangles(std::span(vertices).subspan(batch.first, batch.count), batch.texture,
                                 batch.clip);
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
