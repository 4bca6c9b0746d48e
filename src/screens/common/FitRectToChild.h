#pragma once

#include "engine/scene/EventList.h"
#include "engine/ui/RectTransform.h"

namespace gridlash {

/// Keeps a panel as tall as its first child, up to the room that its siblings leave on the screen.
class FitRectToChild : public Component {
public:
    static void Describe(Type<FitRectToChild>& type);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnLateFrame() override;
    float MaxHeight() const;

    Handle<RectTransform> childRect;
    Handle<RectTransform> rect;
    Handle<RectTransform> parentRect;

    /// Called in every frame in which the child is too tall.
    EventList<> onChildReachedMaxSize;
    float siblingsHeight = 0;
    Vec2 childSize{0};
};

}  // namespace gridlash
