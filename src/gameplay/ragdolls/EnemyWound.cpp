/*
 * Shows one randomly chosen bruise, with an optional blood splash, when something on the bullet
 * layer enters the trigger or when EnableWound is called directly. The chosen renderer stays in
 * activeWound, which also marks the wound as used.
 */
#include "gameplay/ragdolls/EnemyWound.h"

#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "frame/core/GameData.h"
#include "frame/utilities/ListExtension.h"

namespace gridlash {

namespace {

constexpr float splashSeconds = 2;

}  // namespace

void EnemyWound::Describe(Type<EnemyWound>& type) {
    type.Field("woundRenderers", &EnemyWound::woundRenderers);
    type.Field("bloodPartcilesList", &EnemyWound::bloodPartcilesList);
    type.Field("reactOnBullet", &EnemyWound::reactOnBullet);
    type.State("activeWound", &EnemyWound::activeWound);
    type.Operation("EnableWound", &EnemyWound::EnableWound);
    type.Operation("DisableWound", &EnemyWound::DisableWound);
}

void EnemyWound::OnTriggerEnter(Collider& other) {
    if (reactOnBullet && other.Owner().Layer() == GameData::BULLET_LAYER()) EnableWound(true);
}

void EnemyWound::EnableWound(bool withParticles) {
    // A second hit changes nothing, nor does a wound without pictures.
    if (activeWound || woundRenderers.empty()) return;
    activeWound = ListExtension::GetRandom(woundRenderers);
    activeWound->Owner().SetActive(true);

    if (!withParticles || !bloodPartcilesList) return;
    if (const Template splashPrefab = bloodPartcilesList->GetRandomPrefab()) {
        auto& splash = splashPrefab.Create<ParticleSystem>({.position = Owner().Position(), .rotation = 0});
        splash.Play();
        // The splash is removed by this timer, independently of the wound.
        splash.Owner().DestroyAfter(splashSeconds);
    }
}

// Leaves activeWound set, so EnableWound keeps returning early afterwards.
void EnemyWound::DisableWound() {
    if (activeWound) activeWound->Owner().SetActive(false);
}

}  // namespace gridlash
