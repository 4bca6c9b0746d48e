/*
 * Opens the desktop window, turns SDL's events into engine input and pause or focus changes, and
 * draws the frames. The caller alternates PassOnEvents and Draw. FitScreen ties the parts
 * together: it works out the view from the output size, and both drawing and pointer positions
 * depend on that view.
 */
#include "platform/Window.h"

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/render/Drawing.h"
#include "engine/render/SdlHandles.h"
#include "platform/Device.h"

namespace gridlash {
namespace {

constexpr Vec2 phoneSize{540, 960};
constexpr glm::ivec2 smallestSize{180, 320};
constexpr float widestAspect = 3.0f / 4;
constexpr Vec2 iconSize{128};

// Shrinks the phone's size to fit but never enlarges it. With 1280x720 usable, the height leaves
// (720 - 64) / 960 = 0.683, so the window is 369x656.
Vec2 SizeForDisplay() {
    constexpr float roomForTitleBar = 64;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return phoneSize;
    const Vec2 room = Vec2(usable.w, usable.h - roomForTitleBar) / phoneSize;
    return phoneSize * std::min({1.0f, room.x, room.y});
}

/// SDL falls back on drivers that show nothing; they count only when they were asked for.
bool HasDisplay() {
    // Video must be initialised by now: before that SDL gives null for the driver, which a
    // string_view cannot take.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return SDL_GetHint(SDL_HINT_VIDEODRIVER) || (driver != "offscreen" && driver != "dummy");
}

}  // namespace

// A 1000x800 window gets a view 600 wide with bars of 200 on both sides, so {200, 0, 800, 800}. A
// narrow window is filled whole, with no bars above or below.
PixelBox ViewInWindow(Vec2 windowSize) {
    const glm::ivec2 size(windowSize);
    const int width = std::min(size.x, static_cast<int>(windowSize.y * widestAspect));
    const int bar = (size.x - width) / 2;
    return {bar, 0, bar + width, size.y};
}

void ShowMessageBox(const std::string& title, const std::string& text) {
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) != 0)
        Log::Warning("Cannot show a message: {}", SDL_GetError());
}

Window::Window(const std::string& title, std::optional<Vec2> size, const Sprite& icon) {
    // Lets the click that brings the window to the front reach the game as well.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw FatalError("no display: {}", SDL_GetError());
    if (!HasDisplay()) throw FatalError("no display to open a window on");

    const glm::ivec2 pixels(size ? *size : SizeForDisplay());
    // Stays hidden until the device, the smallest size and the icon are set, so that the player
    // does not see it half made.
    SDL_Window* created =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, pixels.x, pixels.y,
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    if (!created) throw FatalError("the window cannot be opened: {}", SDL_GetError());
    window.reset(created, SDL_DestroyWindow);

    device = WindowDevice::Create(created);
    SDL_SetWindowMinimumSize(created, smallestSize.x, smallestSize.y);
    if (icon) SDL_SetWindowIcon(created, ToSurface(icon.TextureFor(iconSize).texture.Pixels()).get());
    // SDL starts with text input on at the desktop; the game reads keys only as key events.
    SDL_StopTextInput();
    SDL_ShowWindow(created);
    FitScreen();
}

Window::~Window() {
    // The renderer must go before its window, and both before video is shut down. Left to the
    // members' own destructors, they would go after SDL_QuitSubSystem.
    device.reset();
    window.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::PassOnEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) OnEvent(event);
    // Comes after all events, so a resize among them takes effect before the next frame is drawn.
    FitScreen();
    return !closed;
}

void Window::Draw() {
    FollowWishes();
    DrawFrame(*device);
    device->Present();
}

// The window system may apply the size late, so this polls the output size and passes on events
// meanwhile. It gives up after 100 waits of 10 ms, about a second.
void Window::Resize(Vec2 pixels) {
    constexpr int triesToSettle = 100;
    SDL_SetWindowSize(window.get(), static_cast<int>(pixels.x), static_cast<int>(pixels.y));
    for (int tries = 0; tries < triesToSettle && device->OutputSize() != pixels; ++tries) {
        SDL_Delay(10);
        PassOnEvents();
    }
    FitScreen();
}

void Window::OnEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            closed = true;
            break;
        case SDL_WINDOWEVENT:
            OnWindowEvent(event.window.event);
            break;
        case SDL_MOUSEMOTION:
            ReportPointer(event.motion.x, event.motion.y);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            // The position goes first, so that the press or release counts at the place where it
            // happened.
            ReportPointer(event.button.x, event.button.y);
            Input::ReportButton(event.type == SDL_MOUSEBUTTONDOWN);
            break;
        case SDL_MOUSEWHEEL:
            Input::ReportWheel(event.wheel.preciseY);
            break;
        case SDL_KEYDOWN:
            // A key held down counts once.
            if (event.key.repeat) break;
            if (event.key.keysym.sym == SDLK_ESCAPE) Input::ReportKey(Input::Key::Back);
            if (event.key.keysym.sym == SDLK_r) Input::ReportKey(Input::Key::R);
            break;
        default:
            break;
    }
}

void Window::OnWindowEvent(int kind) {
    switch (kind) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_FOCUS_LOST:
            Device::FocusChanged(kind == SDL_WINDOWEVENT_FOCUS_GAINED);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            SetHidden(true);
            break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            SetHidden(false);
            break;
        default:
            break;
    }
}

void Window::SetHidden(bool nowHidden) {
    // Several events can tell of the same state, such as shown and then restored; only a real
    // change is passed on.
    if (std::exchange(hidden, nowHidden) != nowHidden) Device::PauseChanged(hidden);
}

void Window::FollowWishes() {
    const Device::DisplayWishes& wishes = Device::Display();
    // Calls the driver only when the wish changes. The field starts false, so the first wish for
    // vertical sync is applied.
    if (std::exchange(verticalSync, wishes.verticalSync) != wishes.verticalSync)
        device->SetVerticalSync(verticalSync);
    if (wishes.screenMaySleep) {
        SDL_EnableScreenSaver();
    } else {
        SDL_DisableScreenSaver();
    }
}

void Window::FitScreen() {
    device->view = ViewInWindow(device->OutputSize());
    Screen::Resize({device->view.right - device->view.left, device->view.bottom - device->view.top});
}

// Turns window units, counted from the top, into pixels of the view, counted from its bottom. In a
// 540x960 window with 1080x1920 pixels, the point (100, 200) becomes pixel (201, 401) and is
// reported as (201, 1519). The added half aims at the middle of the unit.
void Window::ReportPointer(int x, int y) const {
    // On a dense display the mouse counts in coarser steps than the pixels.
    glm::ivec2 windowSize(1);
    SDL_GetWindowSize(window.get(), &windowSize.x, &windowSize.y);
    const Vec2 pixel = (Vec2(x, y) + 0.5f) * device->OutputSize() / Vec2(windowSize);
    Input::ReportMove({pixel.x - device->view.left, device->view.bottom - pixel.y});
}

}  // namespace gridlash
