#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"

namespace gridlash {

/// Its calls may take the ball that entered.
using BulletTriggetAction = EventList<Object&>;

/// A zone that only the ball sets off.
class BulletTrigger : public Component {
public:
    static void Describe(Type<BulletTrigger>& type);

    bool OneTimeUse() const { return oneTimeUse; }
    const BulletTriggetAction& OnTriggerActive() const { return onTriggerActive; }

private:
    void OnTriggerEnter(Collider& other) override;

    bool oneTimeUse = false;
    BulletTriggetAction onTriggerActive;
    /// Hidden once a one-time zone has fired; may be left out.
    Handle<Object> armedView;

    bool spent = false;
};

}  // namespace gridlash
