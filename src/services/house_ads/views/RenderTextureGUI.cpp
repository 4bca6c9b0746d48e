/*
 * Creates one texture when the component is created and gives it to the RawImage, so the video's
 * output shows there.
 */
#include "services/house_ads/views/RenderTextureGUI.h"

#include "engine/ui/RawImage.h"

namespace gridlash {

void RenderTextureGUI::Describe(Type<RenderTextureGUI>& type) {
    type.Needs<RawImage>();
    type.State("renderTexture", &RenderTextureGUI::renderTexture);
}

void RenderTextureGUI::OnCreate() {
    RawImage& image = Require<RawImage>();
    // At least one pixel each way: 320.7 by 0 becomes 320 by 1.
    const Vec2 size = glm::max(image.GetRect().Size(), 1.0f);
    renderTexture = RenderTexture(static_cast<int>(size.x), static_cast<int>(size.y));
    image.texture = renderTexture;
}

}  // namespace gridlash
