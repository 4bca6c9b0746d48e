/*
 * Ties a bullet type to its normal, gold and level info sprites, and registers them so that they
 * can be set as data.
 */
#pragma once

#include "engine/core/Type.h"
#include "engine/render/Sprite.h"
#include "frame/core/BulletType.h"

namespace gridlash {

/// How the screens picture one kind of shot.
struct BulletSprites {
    static void Describe(Type<BulletSprites>& type) {
        type.Field("bulletType", &BulletSprites::bulletType);
        type.Field("normalBulletSprite", &BulletSprites::normalBulletSprite);
        type.Field("goldBulletSprite", &BulletSprites::goldBulletSprite);
        type.Field("levelInfoSprite", &BulletSprites::levelInfoSprite);
    }

    // An entry for another kind of shot has to name it, or it counts as Ball.
    BulletType bulletType = BulletType::Ball;
    Sprite normalBulletSprite;
    Sprite goldBulletSprite;
    Sprite levelInfoSprite;
};

}  // namespace gridlash
