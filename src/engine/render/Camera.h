#pragma once

#include "engine/render/Painter.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace gridlash {

/// An orthographic view of the world, centred on its object.
class Camera : public Component {
public:
    static void Describe(Type<Camera>& type);

    /// The enabled camera that draws on the screen (of several, the one of lowest depth), if any.
    static Camera* Main();

    /// The enabled cameras, from the lowest depth to the highest.
    static std::vector<Camera*> All();

    /// Has the pictures prepared that the cameras would show on the screen of `object` and everything below
    /// it, what is switched off included, at the sizes that they would show them now.
    static TaskGroup PrepareToShow(const Object& object);

    /// Width over height of what it draws on.
    float Aspect() const;
    Vec2 HalfSize() const { return {orthographicSize * Aspect(), orthographicSize}; }

    Vec2 ScreenToWorld(Vec2 pixel) const { return WorldToPixels().Inverse().Point(pixel); }
    Vec2 WorldToScreen(Vec2 point) const { return WorldToPixels().Point(point); }
    Affine WorldToPixels() const;

    /// Half the height of the view, in units.
    float orthographicSize = 10;

    /// The layers it sees.
    LayerMask cullingMask = LayerMask::All();
    Color backgroundColor = Color::Black();

    /// Drawn into instead of the screen; a clear background stays transparent there.
    RenderTexture targetTexture;

    /// Of several cameras on the screen the higher draws later, and only the lowest clears it.
    int depth = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
    Vec2 TargetSize() const;
};

}  // namespace gridlash
