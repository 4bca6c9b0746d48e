#pragma once

#include <memory>
#include <optional>

#include "engine/render/GraphicsDevice.h"

struct SDL_Renderer;
struct SDL_Window;

namespace gridlash {

/// A graphics device whose screen is a part of a window.
class WindowDevice : public GraphicsDevice {
public:
    /// One on the graphics driver where there is one; otherwise one that draws in memory.
    static std::unique_ptr<WindowDevice> Create(SDL_Window* window);

    /// The size of the whole window in pixels.
    Vec2 OutputSize() const;

    void SetVerticalSync(bool wait);

    /// Shows what was drawn on the screen.
    virtual void Present() = 0;

    /// The part of the window that is the screen; the rest is bars.
    PixelBox view;

protected:
    explicit WindowDevice(std::shared_ptr<SDL_Renderer> renderer) : renderer(std::move(renderer)) {}

    /// Turns to the window, clears it (by default in the colour of the bars) and narrows drawing to the view.
    void BeginView(std::optional<Pixel> clearColor = {});

    std::shared_ptr<SDL_Renderer> renderer;
};

}  // namespace gridlash
