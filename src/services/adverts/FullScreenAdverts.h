#pragma once

#include "engine/scene/Object.h"

namespace gridlash {

/// One full-screen advert at a time, whoever shows it, and no banner drawn over it.
namespace FullScreenAdverts {

/// One of the game's own adverts claims the screen.
bool IsClaimed();

/// The game's own or the advert service's.
bool IsUp();

/// Claims the screen for the advert on `holder`, unless another is up. The claim ends with the object.
bool Claim(const Object& holder);
void Release(const Object& holder);

}  // namespace FullScreenAdverts

}  // namespace gridlash
