#pragma once

#include <vector>

#include "gameplay/ragdolls/EnemyWound.h"

namespace gridlash {

/// Works all the wound spots below it at once.
class WoundsManager : public Component {
public:
    static void Describe(Type<WoundsManager>& type);

    void EnableWounds(bool withParticles);
    void DisableWounds();
    void SetReactionOnBullet(bool react);

private:
    void OnCreate() override;

    std::vector<Handle<EnemyWound>> wounds;
};

}  // namespace gridlash
