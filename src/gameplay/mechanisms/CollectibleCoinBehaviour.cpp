/*
 * Bobs the coin's picture and, when touched, shows a burst, plays a sound and destroys the coin.
 * Counting and the trail happen only if a counter was found on creation.
 */
#include "gameplay/mechanisms/CollectibleCoinBehaviour.h"

#include <cmath>

#include "engine/scene/Scene.h"
#include "frame/audio/AudioController.h"
#include "screens/currency/CoinsCounter.h"

namespace gridlash {

void CollectibleCoinBehaviour::Describe(Type<CollectibleCoinBehaviour>& type) {
    type.Required("explosionParticles", &CollectibleCoinBehaviour::explosionParticles);
    type.Required("coinTrail", &CollectibleCoinBehaviour::coinTrail);
    type.Field("animationAmplitude", &CollectibleCoinBehaviour::animationAmplitude);
    type.State("coinsCounter", &CollectibleCoinBehaviour::coinsCounter);
    type.Operation("DestroyCoin", &CollectibleCoinBehaviour::DestroyCoin);
}

void CollectibleCoinBehaviour::DestroyCoin() {
    // Keeps a coin that is already going from being counted twice.
    if (Owner().IsDoomed()) return;
    AudioController::instance()->Play("snd_coin");
    if (coinsCounter) {
        coinsCounter->IncrementCounter();
        coinTrail.Create({.position = Owner().Position()});
    }
    Owner().Destroy();
}

void CollectibleCoinBehaviour::OnCreate() {
    coinSR = Owner().GetInChildren<SpriteRenderer>();
    coinsCounter = Scene::Find<CoinsCounter>();
}

void CollectibleCoinBehaviour::OnFrame() {
    // The x position shifts the phase, so coins in a row bob as a wave and not in unison.
    const double phase = Time::Now() + Owner().Position().x;
    coinSR->Owner().SetLocalPosition({0, std::sin(phase) * animationAmplitude});
}

void CollectibleCoinBehaviour::OnTriggerEnter(Collider&) {
    // DestroyCoin has the same check, but it would come too late to stop a second burst.
    if (Owner().IsDoomed()) return;
    explosionParticles.Create({.parent = Owner().Parent(), .position = Owner().Position()});
    DestroyCoin();
}

}  // namespace gridlash
