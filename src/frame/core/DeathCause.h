/*
 * Tells listeners of GameActions::OnEnemyDeath how an enemy died.
 */
#pragma once

namespace gridlash {

enum class DeathCause { Bullet, Grenade, OtherEnemy, OtherObject, DeadlySaw, OutOfCamera, Explosion, Laser };

}  // namespace gridlash
