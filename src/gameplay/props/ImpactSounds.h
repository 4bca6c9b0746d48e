#pragma once

#include "engine/scene/Component.h"

namespace gridlash {

/// A loose object that thuds when it strikes something.
class PhysicalObjectBehaviour : public Component {
    void OnContactBegin(const Contact& contact) override;
};

/// A pane that rings when it is struck, and never breaks.
class BulletproofGlassBehaviour : public Component {
    void OnContactBegin(const Contact& contact) override;
};

}  // namespace gridlash
