#pragma once

#include "engine/core/Screen.h"
#include "engine/ui/RectTransform.h"
#include "support/GameTest.h"

namespace gridlash {

MATCHER_P2(IsAbout, x, y, "") {
    *result_listener << "which is " << arg.x << ", " << arg.y;
    return glm::distance(arg, Vec2(x, y)) < 0.002f;
}

/// An empty scene on a screen of the reference size, where a canvas unit is a pixel.
class UiTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        Screen::Resize({1080, 1920});
    }

    /// A canvas with those children, and further components on its root.
    Object& Show(std::string_view children, std::string_view components = "") {
        return Spawn(
            fmt::format(R"({{"use": "Prefabs/UI/Kit/Screen", "components": {{{}}}, "children": [{}]}})",
                        components, children));
    }

    /// Active or not.
    static Object& Named(std::string_view name) {
        for (const Object* root : Scene::Roots()) {
            if (Object* found = root->FindDescendant(name)) return *found;
        }
        throw FatalError("there is no object \"{}\"", name);
    }

    template <class T>
    static T& On(std::string_view name) {
        return Named(name).Require<T>();
    }

    static RectTransform& RectOf(std::string_view name) { return On<RectTransform>(name); }
};

}  // namespace gridlash
