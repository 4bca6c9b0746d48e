#pragma once

namespace gridlash {

/// What the player shoots in a level.
enum class BulletType { Ball, Grenade };

}  // namespace gridlash
