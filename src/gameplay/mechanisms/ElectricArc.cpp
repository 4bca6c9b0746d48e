/*
 * Picks a random tile offset and vertical flip for the picture several times a second.
 */
#include "gameplay/mechanisms/ElectricArc.h"

#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"

namespace gridlash {
namespace {

constexpr float jumpsPerSecond = 14;

}  // namespace

void ElectricArc::OnFrame() {
    SpriteRenderer& picture = Require<SpriteRenderer>();
    const double time = Time::Now() + picture.material.GetFloat(timeOffsetProperty);
    // Times within one fourteenth of a second give the same seed, so the picture holds still
    // between jumps.
    RandomGenerator jump(static_cast<std::uint64_t>(time * jumpsPerSecond));
    picture.tileOffset.x = jump.Range(0, picture.material.GetFloat(lengthProperty));
    picture.flipY = jump.Between(0, 1) == 1;
}

}  // namespace gridlash
