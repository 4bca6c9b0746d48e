#pragma once

#include "engine/render/GraphicsDevice.h"

namespace gridlash {

/// Draws the scene as it stands: cameras with a texture, cameras on the screen, then the overlays.
void DrawFrame(GraphicsDevice& device);

/// The same picture in memory, at the size of the screen. It needs no display.
Bitmap TakeScreenshot();

}  // namespace gridlash
