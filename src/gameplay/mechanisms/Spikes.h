#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace gridlash {

/// A row of spikes that bursts the ball and sets off grenades. It builds its own picture.
class Spikes : public Component {
public:
    static void Describe(Type<Spikes>& type);

private:
    void OnCreate() override;
    void OnContactBegin(const Contact& contact) override;

    /// Single spikes, used in turn.
    std::vector<Template> spritesPrefabs;
    int spikesCount = 4;
};

}  // namespace gridlash
