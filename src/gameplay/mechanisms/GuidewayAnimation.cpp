/*
 * Collects the "Gear" child of each segment under lineHolder once, at creation, and turns them all
 * on every frame; the platform component only looks up its walker.
 */
#include "gameplay/mechanisms/GuidewayAnimation.h"

namespace gridlash {

void GuidewayAnimation::Describe(Type<GuidewayAnimation>& type) {
    type.Field("rotationSpeed", &GuidewayAnimation::rotationSpeed);
    type.Required("lineHolder", &GuidewayAnimation::lineHolder);
    type.State("gears", &GuidewayAnimation::gears);
}

void GuidewayAnimation::OnCreate() {
    // The segments must exist by now, as ones added later are not picked up.
    for (const Object* segment : lineHolder->Children()) {
        if (Object* gear = segment->FindChild("Gear")) gears.emplace_back(gear);
    }
}

void GuidewayAnimation::OnFrame() {
    // Scaling by the frame time keeps the turning rate the same at any frame rate.
    for (const Handle<Object>& gear : gears) gear->Rotate(rotationSpeed * Time::Delta());
}

void GuidewayPlatformAnimation::Describe(Type<GuidewayPlatformAnimation>& type) {
    type.Field("gearTransform", &GuidewayPlatformAnimation::gearTransform);
    type.Field("rotationSpeed", &GuidewayPlatformAnimation::rotationSpeed);
    type.State("walker", &GuidewayPlatformAnimation::walker);
}

void GuidewayPlatformAnimation::OnCreate() {
    walker = Get<GuidewayWalker>();
}

}  // namespace gridlash
