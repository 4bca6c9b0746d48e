#pragma once

// For the engine's and the platform's source files only: it brings SDL in.

#include <memory>

#include <SDL.h>

#include "engine/core/Releaser.h"
#include "engine/render/Bitmap.h"

namespace gridlash {

using SdlSurface = std::unique_ptr<SDL_Surface, Releaser<SDL_FreeSurface>>;

/// Empty when there is no surface.
Bitmap ToBitmap(const SdlSurface& surface);
SdlSurface ToSurface(const Bitmap& bitmap);

}  // namespace gridlash
