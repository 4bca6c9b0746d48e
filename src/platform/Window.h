#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/render/Sprite.h"
#include "platform/WindowDevice.h"

union SDL_Event;

namespace gridlash {

/// The part of a window of that size that the game fills: all of it, unless it is wider than 3:4.
PixelBox ViewInWindow(Vec2 windowSize);

/// Tells the player something in a box of its own, for a game that ends before its window opens, and returns
/// once the box is closed. Without a display it does nothing.
void ShowMessageBox(const std::string& title, const std::string& text);

/// The desktop window. It shows the scene, and passes the mouse, the keys and its own size and state on
/// to the engine.
class Window {
public:
    /// Without a size it is as large as a phone, or as the display allows. No display is a FatalError.
    Window(const std::string& title, std::optional<Vec2> size, const Sprite& icon);
    Window(const Window&) = delete;
    ~Window();

    /// False once the player has closed the window.
    bool PassOnEvents();

    /// Minimised: the game is paused, like an application in the background of a phone.
    bool IsHidden() const { return hidden; }

    void Draw();

    /// The pixels that all frames drawn so far have filled (GraphicsDevice::PixelsSent).
    double PixelsSent() const { return device->PixelsSent(); }

    /// Asks for another size, and returns once the window has it or the display has said no.
    void Resize(Vec2 pixels);

private:
    void OnEvent(const SDL_Event& event);
    void OnWindowEvent(int kind);
    void SetHidden(bool nowHidden);
    void FollowWishes();
    void FitScreen();
    void ReportPointer(int x, int y) const;

    std::shared_ptr<SDL_Window> window;
    std::unique_ptr<WindowDevice> device;
    bool verticalSync = false;
    bool hidden = false;
    bool closed = false;
};

}  // namespace gridlash
