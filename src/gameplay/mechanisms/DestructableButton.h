#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"

namespace gridlash {

/// A button that vanishes at the first touch.
class DestructableButton : public Component {
public:
    static void Describe(Type<DestructableButton>& type);

private:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;

    Handle<Object> pushObject;
    EventList<> OnPressed;
    Handle<Collider> collider;
};

}  // namespace gridlash
