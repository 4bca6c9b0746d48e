/*
 * Registers two event lists for the template to fill and, for each, an operation that fires it.
 */
#include "gameplay/enemies/AnimationEvents.h"

namespace gridlash {

void AnimationEvents::Describe(Type<AnimationEvents>& type) {
    type.Field("firstEvent", &AnimationEvents::firstEvent);
    type.Field("secondEvent", &AnimationEvents::secondEvent);
    type.Operation("InvokeEvent", &AnimationEvents::InvokeEvent);
    type.Operation("InvokeSecondEvent", &AnimationEvents::InvokeSecondEvent);
}

}  // namespace gridlash
