/*
 * Runs one tween for a whole list of sprites, which sets their alpha together and can destroy them
 * at the end. Entries that no longer exist are skipped.
 */
#include "gameplay/effects/SpriteDisapearer.h"

namespace gridlash {

void SpriteDisapearer::Describe(Type<SpriteDisapearer>& type) {
    type.Field("spritesToDissapear", &SpriteDisapearer::spritesToDissapear);
    type.Field("dissapearDelay", &SpriteDisapearer::dissapearDelay);
    type.Field("dissapearTime", &SpriteDisapearer::dissapearTime);
    type.Field("DestroyAfterFade", &SpriteDisapearer::DestroyAfterFade);
}

void SpriteDisapearer::OnEnable() {
    // An empty callback leaves the faded sprites in place.
    const Callback<> done =
        DestroyAfterFade ? Callback<>(this, &SpriteDisapearer::DestroySprites) : Callback<>();
    // With a delay of 1 and a time of 2 seconds, alpha is 0.5 after 2 seconds.
    StartTween({.from = 1, .to = 0, .time = dissapearTime, .delay = dissapearDelay, .ease = Ease::Linear},
               &SpriteDisapearer::DissapearTween, done);
}

void SpriteDisapearer::DissapearTween(float alpha) {
    for (const Handle<SpriteRenderer>& sprite : spritesToDissapear) {
        if (sprite) sprite->color.a = alpha;
    }
}

void SpriteDisapearer::DestroySprites() {
    for (const Handle<SpriteRenderer>& sprite : spritesToDissapear) {
        // Removes the whole object, not just its renderer.
        if (sprite) sprite->Owner().Destroy();
    }
}

}  // namespace gridlash
