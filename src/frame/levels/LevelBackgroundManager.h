#pragma once

#include <vector>

#include "engine/render/SpriteRenderer.h"

namespace gridlash {

/// Shows the backdrop of a world behind the level.
class LevelBackgroundManager : public Component {
public:
    static void Describe(Type<LevelBackgroundManager>& type);

    /// A world beyond the list gets the nearest picture. The camera must have its size by now.
    void SetBackground(int worldId);

private:
    std::vector<Sprite> levelBackgrounds;
    Handle<SpriteRenderer> backgroundRenderer;
};

}  // namespace gridlash
