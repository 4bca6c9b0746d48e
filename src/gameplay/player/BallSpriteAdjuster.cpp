/*
 * Puts the preview image of a ball skin on a sprite, in two ways. BallSpriteAdjuster changes when
 * it is told to and takes any skin, while EquippedBallSprite follows the equip event by itself.
 */
#include "gameplay/player/BallSpriteAdjuster.h"

#include "collections/skins/SkinsManager.h"
#include "engine/render/SpriteRenderer.h"

namespace gridlash {

void BallSpriteAdjuster::Describe(Type<BallSpriteAdjuster>& type) {
    type.Operation("SetCurrentBallSkin", &BallSpriteAdjuster::SetCurrentBallSkin);
}

Sprite BallSpriteAdjuster::GetCurrentBallSkin() {
    return SkinsManager::instance()->EquippedBall().unlockedPreviewImage;
}

void BallSpriteAdjuster::SetCurrentBallSkin() {
    SetBallSkin(SkinsManager::instance()->EquippedBall());
}

void BallSpriteAdjuster::SetBallSkin(const SkinData& skin) {
    Require<SpriteRenderer>().sprite = skin.unlockedPreviewImage;
}

void EquippedBallSprite::OnCreate() {
    SkinsManager::instance()->OnSkinEquipped.Add({this, [this](const SkinData&) { Refresh(); }});
    // The event reports later changes only, so the first picture has to be set here.
    Refresh();
}

void EquippedBallSprite::Refresh() {
    Require<SpriteRenderer>().sprite = BallSpriteAdjuster::GetCurrentBallSkin();
}

}  // namespace gridlash
