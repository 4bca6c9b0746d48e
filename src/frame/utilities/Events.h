#pragma once

#include "engine/scene/EventList.h"

namespace gridlash {

class Collider;

/// An event list that passes on the collider that was touched.
using Collider2DEvent = EventList<Collider&>;

using VectorValueEvent = EventList<Vec2>;

}  // namespace gridlash
