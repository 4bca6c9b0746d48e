#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace gridlash {
inline namespace OrvendelAdsManager {

/// Gives the RawImage beside it a texture of its own size for a video to play into.
class RenderTextureGUI : public Component {
public:
    static void Describe(Type<RenderTextureGUI>& type);

    const RenderTexture& GetRenderTexture() const { return renderTexture; }

private:
    void OnCreate() override;

    RenderTexture renderTexture;
};

}  // namespace OrvendelAdsManager
}  // namespace gridlash
