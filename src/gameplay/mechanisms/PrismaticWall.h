#pragma once

#include "engine/scene/Component.h"

namespace gridlash {

/// Lets the ball through, with its motion along the wall reversed.
class PrismaticWall : public Component {
private:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace gridlash
