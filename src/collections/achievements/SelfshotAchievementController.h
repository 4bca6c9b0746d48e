#pragma once

#include "engine/scene/Component.h"

namespace gridlash {

/// A trigger over the player that notices his ball coming back through him.
class SelfshotAchievementController : public Component {
public:
    static void Describe(Type<SelfshotAchievementController>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;

    Routine OnPlayerShoot(Object& ballObject);

    bool ignoreBallCollision = true;
};

}  // namespace gridlash
