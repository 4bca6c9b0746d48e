#pragma once

#include "engine/core/Asset.h"
#include "engine/scene/Component.h"
#include "gameplay/enemies/EnemyAtlasesList.h"

namespace gridlash {

class EnemyController;

/// Dresses the opponents in the kit of the world being played.
class EnemiesSkinsSetter : public Component {
public:
    static void Describe(Type<EnemiesSkinsSetter>& type);

    /// Has the scene's setter dress `wearer`; without one it keeps the pictures of its template.
    static void DressForCurrentWorld(const Object& wearer);

    const EnemyAtlasesList& EnemiesAtlases() const { return *enemiesAtlases; }

    void OnEnemySpawn(EnemyController& enemy);

    /// Dresses everybody in the scene anew.
    void SetEnemiesSkins(int worldId);

    /// Must be set before the level is created.
    int currentWorldId = 1;

private:
    void OnCreate() override;
    void OnDestroy() override;

    void Dress(const Object& wearer, int worldId) const;

    Asset<EnemyAtlasesList> enemiesAtlases;
};

}  // namespace gridlash
