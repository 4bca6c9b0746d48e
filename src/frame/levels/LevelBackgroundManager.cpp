/*
 * Picks a world's picture and scales its object to the main camera's view.
 */
#include "frame/levels/LevelBackgroundManager.h"

#include <algorithm>

#include "engine/render/Camera.h"

namespace gridlash {
namespace {

constexpr float widthInViews = 1.5f;

}  // namespace

void LevelBackgroundManager::Describe(Type<LevelBackgroundManager>& type) {
    type.Needs<SpriteRenderer>();
    type.Field("levelBackgrounds", &LevelBackgroundManager::levelBackgrounds);
    type.Operation("SetBackground", &LevelBackgroundManager::SetBackground);
}

void LevelBackgroundManager::SetBackground(int worldId) {
    backgroundRenderer = &Require<SpriteRenderer>();
    const Camera* camera = Camera::Main();
    // An empty list would give clamp an upper bound below its lower one.
    if (levelBackgrounds.empty() || !camera) return;

    const Sprite& picture =
        levelBackgrounds[std::clamp(worldId, 1, static_cast<int>(levelBackgrounds.size())) - 1];
    backgroundRenderer->sprite = picture;
    // With a half width of 5 the target is 2 * 5 * 1.5 = 15, so a picture 7.5 wide is scaled by 2.
    Owner().SetLocalScale(Vec2(2 * camera->HalfSize().x * widthInViews / picture.WorldSize().x));
}

}  // namespace gridlash
