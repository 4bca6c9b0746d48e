#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace gridlash {

/// Creates an effect where it is told to.
class HitEmmiter : public Component {
public:
    static void Describe(Type<HitEmmiter>& type);

    void Emmit(Vec2 position, float rotation) const;

private:
    Template emmitPrefab;
};

}  // namespace gridlash
