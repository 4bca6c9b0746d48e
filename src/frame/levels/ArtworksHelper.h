#pragma once

#include "engine/render/Sprite.h"

namespace gridlash {

enum class ArtworkType { DEFAULT = 0, BACKGROUND = 1, SKETCH = 2 };

namespace ArtworksHelper {

/// A world's picture of that kind; empty when the game has none.
Sprite GetArtwork(int world, ArtworkType type);

}  // namespace ArtworksHelper

}  // namespace gridlash
