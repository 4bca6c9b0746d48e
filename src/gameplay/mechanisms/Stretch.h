#pragma once

#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"

namespace gridlash {

/// Changes how high a sliced or tiled picture is drawn, keeping its width.
void SetDrawnHeight(SpriteRenderer& picture, float height);

/// Makes a box reach from its object's origin to `reach` along the up axis; a negative one goes down.
void StretchBox(BoxCollider& box, float reach);

/// Lays a picture with a centred pivot between two points of the world, `extraLength` longer than the gap.
void SpanBetween(SpriteRenderer& picture, Vec2 start, Vec2 end, float extraLength = 0);

}  // namespace gridlash
