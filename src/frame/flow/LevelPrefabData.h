#pragma once

#include "engine/scene/Component.h"
#include "frame/core/BulletType.h"
#include "frame/levels/FitCameraWidth.h"
#include "frame/levels/LevelSize.h"

namespace gridlash {

/// What a level tells its controller about itself. It belongs on the root object.
class LevelPrefabData : public Component {
public:
    static void Describe(Type<LevelPrefabData>& type);

    /// Taken from the player's character.
    BulletType bulletType = BulletType::Ball;
    LevelSize levelSize = LevelSize::Small;
    Handle<FitCameraWidth> cameraFitter;
    /// Found by itself when the template names none.
    Handle<Object> playerObject;

private:
    void OnCreate() override;
};

}  // namespace gridlash
