/*
 * Walks object trees as a camera would draw them, but throws the triangles away and keeps only the
 * textures they use. RehearseInWorld takes one object through the cameras that draw to no texture.
 * RehearseCameraViews follows the target textures already recorded into the cameras that fill
 * them, so it has to run after whatever records them.
 */
#include "engine/render/Rehearsal.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"

namespace gridlash {
namespace {

/// In the order of the tree: the order of drawing makes no difference to what is prepared.
void RehearseWorld(const Object& object, Painter& painter, const Camera& camera,
                   Hidden hidden = Hidden::Skipped) {
    const bool included = hidden == Hidden::Included;
    // Ends the whole branch, children included; an Overlay does so even when hidden objects are
    // included.
    if ((!object.IsActive() && !included) || object.Get<Overlay>()) return;
    for (const auto& component : object.Components()) {
        const auto* renderer = dynamic_cast<const Renderer*>(component.get());
        if (!renderer || (!renderer->IsRunning() && !included)) continue;
        // Skips only this object's renderers: children are still visited and tested by their own
        // layer.
        if (!camera.cullingMask.Contains(object.Layer())) continue;
        painter.SetTransform(camera.WorldToPixels() * object.DrawnMatrix());
        renderer->Paint(painter);
    }
    for (const Object* child : object.Children()) RehearseWorld(*child, painter, camera, hidden);
}

}  // namespace

bool Rehearsed::LeavesOff(const Object& part) const {
    return std::ranges::find(leftOff, &part) != leftOff.end();
}

const Sprite* Rehearsed::PictureOf(const Image& image) const {
    // Null means no replacement is listed. The pointer leads into the list and holds only until
    // that changes.
    const auto other = std::ranges::find(pictures, &image, &std::pair<const Image*, Sprite>::first);
    return other == pictures.end() ? nullptr : &other->second;
}

const std::string* Rehearsed::TextOf(const Label& label) const {
    const auto other = std::ranges::find(texts, &label, &std::pair<const Label*, std::string>::first);
    return other == texts.end() ? nullptr : &other->second;
}

void Rehearsal::RehearseInWorld(const Object& object, Hidden hidden) {
    for (const Camera* camera : Camera::All()) {
        if (camera->targetTexture) continue;
        Painter painter(*this, {}, {});
        RehearseWorld(object, painter, *camera, hidden);
    }
}

void Rehearsal::DrawTriangles(std::span<const Vertex>, const Texture& texture, PixelBox) {
    // Empty textures are passed over, and a texture drawn many times is recorded once.
    if (texture && std::ranges::find(shown, texture) == shown.end()) shown.push_back(texture);
}

void Rehearsal::RehearseCameraViews() {
    // A copy, since the drawing below can append to the list while it is searched. A target
    // texture first met inside one of these views is therefore not followed in this call.
    const std::vector<Texture> seen = shown;
    for (Camera* camera : Camera::All()) {
        if (!camera->targetTexture || std::ranges::find(seen, camera->targetTexture) == seen.end()) continue;
        if (camera->orthographicSize <= 0) continue;
        // At the size that what was rehearsed asks for, as it will be drawn.
        camera->targetTexture.FitToAsked();
        Painter painter(*this, camera->targetTexture, {});
        for (const Object* root : Scene::Roots()) RehearseWorld(*root, painter, *camera);
    }
}

}  // namespace gridlash
