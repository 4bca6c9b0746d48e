#pragma once

#include "engine/render/LastShown.h"
#include "engine/render/Painter.h"
#include "engine/ui/Graphic.h"

namespace gridlash {

/// A picture on a canvas, sliced if it has a border. Without a picture it is a plain rectangle.
class Image : public Graphic {
public:
    static void Describe(Type<Image>& type);

    Vec2 NativeSize() const override { return sprite ? sprite.Size() : Vec2(0); }

    void ShowAtNativeSize(const Sprite& picture) {
        sprite = picture;
        SetNativeSize();
    }

    Sprite sprite;

    /// Shown instead of `sprite` while it is set; a button's greyed look, for one.
    Sprite overrideSprite;

    DrawMode mode = DrawMode::Sliced;

    /// The size of one pixel of the border or of a tile.
    float borderScale = 1;
    bool keepAspect = false;

    float fillAmount = 1;
    FillMethod fillMethod = FillMethod::Horizontal;
    bool fillReversed = false;

private:
    void Draw(Painter& painter, const Rect& rect) const override;

    mutable LastShown<Sprite> shown;
};

}  // namespace gridlash
