/*
 * Exposes the event list and the call that fires it with the explosion's push.
 */
#include "gameplay/shots/Explodable.h"

namespace gridlash {

void Explodable::Describe(Type<Explodable>& type) {
    type.Field("OnExplosionEvent", &Explodable::OnExplosionEvent);
    type.Operation("OnExplosion", &Explodable::OnExplosion);
}

}  // namespace gridlash
