#pragma once

#include "engine/render/WorldText.h"
#include "engine/scene/Template.h"

namespace gridlash {

/// A metal wall that shows how many more ball hits it can take.
class DestructibleWall : public Component {
public:
    static void Describe(Type<DestructibleWall>& type);

    void DestroyWall();

private:
    void OnCreate() override;
    void OnContactBegin(const Contact& contact) override;
    void ShowHealth();

    int wallHealth = 3;
    Handle<WorldText> text;
    Template destructionParticles;
};

}  // namespace gridlash
