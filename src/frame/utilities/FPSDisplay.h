#pragma once

#include "engine/render/Renderer.h"

namespace gridlash {

/// A developer's overlay that shows the frame time in the top left corner, in every scene.
class FPSDisplay : public Overlay {
public:
    static void Describe(Type<FPSDisplay>& type);

    FPSDisplay();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void Draw(Painter& painter) override;

    float FramesPerSecond() const;
    std::string Caption() const;
    Color CaptionColor() const;

    int targetFramerate = 60;
    float smoothedFrameTime = 0;
    Rect textArea;
    TextStyle style{.align = TextAlign::Left, .verticalAlign = VerticalAlign::Top};
};

}  // namespace gridlash
