/*
 * Draws one frame of the scene. DrawList walks the object tree once and sorts what it finds, and
 * the cameras share that list. DrawFrameThrough records the screen first, then draws the camera
 * textures that the recording shows, and finally sends the recording to the device. DrawFrame
 * keeps its recording between calls, while TakeScreenshot uses a new one with a device in memory.
 */
#include "engine/render/Drawing.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/MemoryDevice.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenRecording.h"
#include "engine/scene/Scene.h"

namespace gridlash {
namespace {

/// A renderer, or a group of them that sorts as one.
struct Drawable {
    int sortingOrder;
    // Null for a group, which paints nothing itself and has its content in `members`.
    const Renderer* renderer;
    std::vector<Drawable> members;
};

/// What there is to draw, each list from the back to the front.
class DrawList {
public:
    DrawList() {
        for (const Object* root : Scene::Roots()) Gather(*root, world);
        // Stable, so renderers of equal order keep the order of the tree, with a parent's before
        // its children's.
        Sort(world);
        std::ranges::stable_sort(overlays, {}, &Overlay::sortingOrder);
    }

    void DrawWorld(Painter& painter, const Camera& camera) const {
        // WorldToPixels divides by this size.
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
        // The walk ends at an overlay: renderers below it do not enter the world list.
        if (object.Get<Overlay>()) {
            std::ranges::copy_if(object.GetAllInChildren<Overlay>(), std::back_inserter(overlays),
                                 &Overlay::IsRunning);
            return;
        }
        const SortingGroup* group = object.Get<SortingGroup>();
        // Without a running group the content joins the surrounding list and sorts there by its
        // own orders.
        if (!group || !group->IsRunning()) return GatherContent(object, list);

        std::vector<Drawable> members;
        GatherContent(object, members);
        // Sorted among themselves only: a member of order 9 in a group of order 1 still draws
        // behind an outside renderer of order 2.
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
            // Layers are tested for each renderer, not for the group, so a camera may see just
            // some of a group's members.
            if (!renderer || !layers.Contains(renderer->Owner().Layer())) continue;
            painter.SetTransform(view * renderer->Owner().DrawnMatrix());
            renderer->Paint(painter);
        }
    }

    std::vector<Drawable> world;
    std::vector<Overlay*> overlays;
};

/// The screen first, into memory: a camera that draws into a texture draws only when the screen shows it.
void DrawFrameThrough(ScreenRecording& screen, GraphicsDevice& device) {
    const DrawList list;
    const std::vector<Camera*> cameras = Camera::All();
    {
        // The block ends the painter's life before the recording is worked on below.
        const Camera* mainCamera = Camera::Main();
        Painter painter(screen, {}, mainCamera ? mainCamera->backgroundColor.WithAlpha(1) : Color::Black());
        for (const Camera* camera : cameras) {
            if (!camera->targetTexture) list.DrawWorld(painter, *camera);
        }
        list.DrawOverlays(painter);
    }

    // Comes before the loop, so that Shows is asked about what is left of the recording.
    screen.LeaveOutWhatIsHidden();
    for (Camera* camera : cameras) {
        if (!camera->targetTexture || !screen.Shows(camera->targetTexture)) continue;
        camera->targetTexture.FitToAsked();
        Painter painter(device, camera->targetTexture, camera->backgroundColor);
        list.DrawWorld(painter, *camera);
    }
    screen.ReuseWhatStandsStill(device);
    // Last, because the recording refers to textures that the loop above has just drawn.
    screen.SendTo(device);
}

}  // namespace

void DrawFrame(GraphicsDevice& device) {
    static ScreenRecording screen;
    DrawFrameThrough(screen, device);
}

Bitmap TakeScreenshot() {
    // A recording of its own, which keeps nothing of the frames of another device.
    ScreenRecording screen;
    MemoryDevice device;
    DrawFrameThrough(screen, device);
    return device.ScreenPixels();
}

}  // namespace gridlash
