#pragma once

#include "engine/render/ParticleSystem.h"

namespace gridlash {

/// Lets the particle effect on its object outlive whatever carries it.
class ParticleDetacher : public Component {
public:
    static void Describe(Type<ParticleDetacher>& type);

    /// Detaches every one on or below `carrier`.
    static void DetachAll(Object& carrier);

    void Detach();
    void PlayAndDetach();

private:
    void OnCreate() override;

    bool stopEmitting = false;
    bool destroyAfter = true;
    Handle<ParticleSystem> particles;
};

}  // namespace gridlash
