#pragma once

#include <string>
#include <vector>

#include "engine/animation/Animator.h"

namespace gridlash {

/// Now and then sets off one of a figure's idle animations, never the same one twice running.
class EnemyAnimation : public Component {
public:
    static void Describe(Type<EnemyAnimation>& type);

private:
    void OnStart() override;
    void OnFrame() override;

    void DrawDelay();

    Handle<Animator> animator;
    Vec2 animationDelayMinMax{0};
    std::vector<std::string> animationTriggerNames;

    float timer = 0;
    int currentStateIndex = 0;
};

}  // namespace gridlash
