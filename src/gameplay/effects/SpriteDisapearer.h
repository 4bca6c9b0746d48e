#pragma once

#include <vector>

#include "engine/render/SpriteRenderer.h"

namespace gridlash {

/// Fades sprites out, each time it is enabled.
class SpriteDisapearer : public Component {
public:
    static void Describe(Type<SpriteDisapearer>& type);

private:
    void OnEnable() override;

    void DissapearTween(float alpha);
    void DestroySprites();

    std::vector<Handle<SpriteRenderer>> spritesToDissapear;
    float dissapearDelay = 0;
    float dissapearTime = 0;
    bool DestroyAfterFade = true;
};

}  // namespace gridlash
