#pragma once

#include "collections/skins/SkinData.h"
#include "engine/scene/Component.h"

namespace gridlash {

/// The ball beside the character view, on which the skins screen tries ball skins.
class BallSpriteAdjuster : public Component {
public:
    static void Describe(Type<BallSpriteAdjuster>& type);

    static Sprite GetCurrentBallSkin();

    void SetCurrentBallSkin();
    void SetBallSkin(const SkinData& skin);

private:
    void OnStart() override { SetCurrentBallSkin(); }
};

/// Keeps the equipped ball skin on its sprite: the ball at the character's feet or in his hand.
class EquippedBallSprite : public Component {
private:
    void OnCreate() override;
    void Refresh();
};

}  // namespace gridlash
