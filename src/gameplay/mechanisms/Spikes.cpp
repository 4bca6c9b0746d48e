/*
 * Lays out a centred row of spikes with a box collider as wide as the row, and deals with the
 * shots that touch it. A ball is burst and reported, a grenade explodes, and other objects are
 * ignored.
 */
#include "gameplay/mechanisms/Spikes.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "frame/core/GameActions.h"
#include "gameplay/shots/BallBehaviour.h"
#include "gameplay/shots/GrenadeBehaviour.h"

namespace gridlash {
namespace {

constexpr float spikeWidth = 0.5f;
/// Each spike is an object: a row of a hundred is far wider than any level.
constexpr int mostSpikes = 100;

}  // namespace

void Spikes::Describe(Type<Spikes>& type) {
    type.Field("spritesPrefabs", &Spikes::spritesPrefabs);
    type.Field("spikesCount", &Spikes::spikesCount, Range{0, mostSpikes});
}

void Spikes::OnCreate() {
    // A negative count is taken as zero here, and the loop below then makes no spikes.
    const float width = std::max(spikesCount, 0) * spikeWidth;
    BoxCollider& box = Require<BoxCollider>();
    box.SetSize({width, box.Size().y});

    // Also keeps the remainder below from dividing by zero; the box has its width by now.
    if (spritesPrefabs.empty()) return;
    for (int index = 0; index < spikesCount; ++index) {
        Object& spike = spritesPrefabs[index % spritesPrefabs.size()].Create({.parent = &Owner()});
        // The first centre lies half a spike inside the left end: four spikes are 2 wide and stand
        // at -0.75, -0.25, 0.25 and 0.75.
        spike.SetLocalPosition({(spikeWidth - width) / 2 + index * spikeWidth, 0});
    }
}

void Spikes::OnContactBegin(const Contact& contact) {
    Object& shot = contact.other.Owner();
    // A shot already on its way out is left alone, so a further contact does not burst or report
    // it again.
    if (shot.IsDoomed()) return;
    if (BallBehaviour* ball = shot.Get<BallBehaviour>()) {
        // Moved first, so that the burst starts with the ball at the point of contact.
        shot.SetPosition(contact.point);
        ball->SpawnDesintegrationAnim();
        ball->DestroyBall();
        GameActions::OnBallHitSpikes();
    } else if (GrenadeBehaviour* grenade = shot.Get<GrenadeBehaviour>()) {
        shot.SetPosition(contact.point);
        grenade->Explode();
    }
}

}  // namespace gridlash
