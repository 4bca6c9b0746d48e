#pragma once

#include "engine/scene/Component.h"
#include "frame/core/BulletType.h"
#include "frame/levels/FitCameraWidth.h"
#include "frame/levels/LevelSize.h"

namespace gridlash {

/// Sits on the root of every level template and says what kind of level it is.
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
