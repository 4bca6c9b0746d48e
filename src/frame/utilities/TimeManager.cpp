/*
 * Scales time and the physics step together: a scale of 0.5 gives a step of 0.01.
 */
#include "frame/utilities/TimeManager.h"

#include "engine/scene/Scene.h"

namespace gridlash::TimeManager {
namespace {

struct ResetOnSceneChange : Tracked {
    ResetOnSceneChange() {
        Scene::ActiveSceneChanged.Add({this, [](const std::string&) { ResetTimeScale(); }});
    }
};

}  // namespace

void SetTimeScale(float scale) {
    // Built once, on the first call, and from then on each scene change resets the scale.
    static const ResetOnSceneChange sinceFirstUse;
    Time::SetScale(scale);
    Time::SetPhysicsStep(FIXED_TIME_SCALE_MULTIPLER * scale);
}

void ResetTimeScale() {
    SetTimeScale(DEFAULT_TIME_SCALE);
}

}  // namespace gridlash::TimeManager
