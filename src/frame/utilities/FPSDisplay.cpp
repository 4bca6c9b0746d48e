/*
 * Shows a smoothed frame time and the frame rate worked out from it as coloured text. OnFrame
 * feeds one shared value, smoothedFrameTime, and Draw derives the caption and its colour from it.
 * The text area and font size are computed once, in OnStart, so a later change of screen size
 * leaves them as they were.
 */
#include "frame/utilities/FPSDisplay.h"

#include <limits>

#include "engine/core/Screen.h"
#include "platform/Device.h"

namespace gridlash {

namespace {

constexpr float smoothing = 0.1f;
constexpr int areaHeightPercent = 2;
constexpr int fontSizePercent = 6;

struct Rating {
    float fromFramesPerSecond;
    Color color;
};

// Must stay in falling order, as CaptionColor takes the first entry that the rate reaches: 55 fps
// misses 60 and gets the colour of 50.
constexpr Rating ratings[] = {{60, {0, 1, 0}}, {50, {0.949f, 1, 0}}, {30, {1, 0.647f, 0}}};
constexpr Color slowColor{1, 0, 0};

float PercentOfScreenHeight(int percent) {
    // Whole-number division drops the fraction: 6 percent of 1080 is 64.
    const int pixels = static_cast<int>(Screen::Size().y) * percent / 100;
    return static_cast<float>(pixels);
}

}  // namespace

void FPSDisplay::Describe(Type<FPSDisplay>& type) {
    type.Extends<Overlay>();
    type.Field("targetFramerate", &FPSDisplay::targetFramerate);
    type.State("Caption", &FPSDisplay::Caption);
}

FPSDisplay::FPSDisplay() {
    sortingOrder = std::numeric_limits<int>::max();
}

void FPSDisplay::OnCreate() {
    Owner().KeepAcrossScenes();
}

void FPSDisplay::OnStart() {
    Device::Display().targetFrameRate = targetFramerate;
    Device::Display().verticalSync = false;
    textArea = {{0, Screen::Size().y - PercentOfScreenHeight(areaHeightPercent)}, Screen::Size()};
    style.size = PercentOfScreenHeight(fontSizePercent);
}

void FPSDisplay::OnFrame() {
    // Moves a tenth of the way to the newest frame, so a jump from 16 ms to 26 ms shows as 17 ms
    // at first.
    smoothedFrameTime = Lerp(smoothedFrameTime, Time::RealDelta(), smoothing);
}

void FPSDisplay::Draw(Painter& painter) {
    painter.DrawText(TextLayout(Caption(), style, textArea.Size()), textArea.min, CaptionColor());
}

float FPSDisplay::FramesPerSecond() const {
    // Avoids a division by zero while no frame has been measured.
    return smoothedFrameTime > 0 ? 1 / smoothedFrameTime : 0;
}

std::string FPSDisplay::Caption() const {
    return fmt::format("{:.1f} ms ({:.0f} fps)", smoothedFrameTime * 1000, FramesPerSecond());
}

Color FPSDisplay::CaptionColor() const {
    for (const Rating& rating : ratings) {
        if (FramesPerSecond() >= rating.fromFramesPerSecond) return rating.color;
    }
    return slowColor;
}

}  // namespace gridlash
