#pragma once

#include "engine/render/WorldText.h"

namespace gridlash {

class GrenadeBehaviour;

/// The number that follows a grenade and counts its fuse down.
class GrenadeCountdown : public Component {
public:
    static void Describe(Type<GrenadeCountdown>& type);

    void SetConnections(GrenadeBehaviour& grenade);

private:
    void OnCreate() override;
    void OnLateFrame() override;

    Vec2 offset{0, 0.5f};
    Handle<Object> grenadeTransform;
    Handle<GrenadeBehaviour> grenadeController;
    Handle<WorldText> text;
};

}  // namespace gridlash
