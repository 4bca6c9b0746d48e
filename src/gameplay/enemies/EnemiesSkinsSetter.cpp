/*
 * Gives figures the pictures of a world. Every route ends in Dress: the spawn signal and
 * DressForCurrentWorld use currentWorldId, while SetEnemiesSkins uses the world it is handed.
 */
#include "gameplay/enemies/EnemiesSkinsSetter.h"

#include "engine/scene/Scene.h"
#include "frame/core/GameActions.h"
#include "gameplay/enemies/EnemyController.h"
#include "gameplay/enemies/EnemySkin.h"

namespace gridlash {

void EnemiesSkinsSetter::Describe(Type<EnemiesSkinsSetter>& type) {
    type.Field("enemiesAtlases", &EnemiesSkinsSetter::enemiesAtlases);
    type.Field("currentWorldId", &EnemiesSkinsSetter::currentWorldId);
    type.Operation("SetEnemiesSkins", &EnemiesSkinsSetter::SetEnemiesSkins);
}

void EnemiesSkinsSetter::OnCreate() {
    GameActions::OnEnemySpawned.Add({this, &EnemiesSkinsSetter::OnEnemySpawn});
}

void EnemiesSkinsSetter::OnDestroy() {
    // Must name the same object and method as the Add in OnCreate, or the signal would keep a
    // listener that is gone.
    GameActions::OnEnemySpawned.Remove({this, &EnemiesSkinsSetter::OnEnemySpawn});
}

void EnemiesSkinsSetter::DressForCurrentWorld(const Object& wearer) {
    if (const auto* setter = Scene::Find<EnemiesSkinsSetter>()) setter->Dress(wearer, setter->currentWorldId);
}

void EnemiesSkinsSetter::OnEnemySpawn(EnemyController& enemy) {
    Dress(enemy.Owner(), currentWorldId);
}

// Leaves currentWorldId alone, so whoever spawns later is dressed by that field and not by
// worldId.
void EnemiesSkinsSetter::SetEnemiesSkins(int worldId) {
    for (const EnemySkin* skin : Scene::FindAll<EnemySkin>()) Dress(skin->Owner(), worldId);
}

void EnemiesSkinsSetter::Dress(const Object& wearer, int worldId) const {
    // A wearer without an EnemySkin is left as it is.
    if (auto* skin = wearer.Get<EnemySkin>()) {
        skin->SetSkin(EnemiesAtlases().GetEnemySkinAtlas(worldId, skin->enemyAtlasType));
    }
}

}  // namespace gridlash
