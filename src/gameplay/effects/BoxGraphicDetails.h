#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace gridlash {

enum class GraphicDetailPlace { Top = 0, Right = 1, Bottom = 2, Left = 3 };

/// Where on a box a decoration may go.
struct GraphicDetailSettings {
    static void Describe(Type<GraphicDetailSettings>& type);

    GraphicDetailPlace detailPlace = GraphicDetailPlace::Top;
    Vec2 spawnerCenterPosition{0};
    Vec2 spawnerSize{0};
    bool drawGizmos = false;
};

/// One decoration of a box.
struct GraphicDetail {
    static void Describe(Type<GraphicDetail>& type);

    Sprite detailSprite;
    Handle<Object> detail;
    GraphicDetailSettings detailSetting;
};

/// A designer's notes on the decorations of a box; the running game does not read them.
class BoxGraphicDetails : public Component {
public:
    static void Describe(Type<BoxGraphicDetails>& type);

    std::vector<GraphicDetail> details;
};

/// A designer's mark on an object whose pivots are set by a tool.
class SpritesPivotAutomation : public Component {};

}  // namespace gridlash
