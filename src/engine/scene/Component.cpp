/*
 * Runs the life of a component: its hooks, its routines and the tweens of its object. Reconcile
 * compares the component's switch and its object's state with what the hooks were last told, and
 * calls those that are due. Finish ends that life for good, after which Reconcile does nothing and
 * no routine starts.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Scene.h"

namespace gridlash {

void Component::Describe(Type<Component>& type) {
    type.Field("enabled", &Component::enabled);
    type.Operation("SetEnabled", &Component::SetEnabled);
}

void DressAll(Object& object) {
    constexpr bool inactiveToo = true;
    for (Component* part : object.GetAllInChildren<Component>(inactiveToo)) part->Dress();
}

Component::~Component() {
    StopAllRoutines();
}

void Component::SetEnabled(bool enable) {
    enabled = enable;
    Reconcile();
}

void Component::Remove() {
    Scene::RemoveAtEndOfFrame(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!owner->IsActive() || finished) return {};
    // Handles of routines that are over are cleared out here, so the list does not grow with each
    // start.
    std::erase_if(routines, [](const RoutineHandle& entry) { return !entry; });
    RunningRoutine& run = RunningRoutine::Schedule(std::move(routine));
    // Listed before it first runs, so that a routine whose first piece deactivates the object is
    // found by StopAllRoutines.
    routines.emplace_back(&run);
    run.Resume();
    return &run;
}

void Component::StopRoutine(const RoutineHandle& routine) {
    if (routine) routine->Stop();
}

void Component::StopAllRoutines() {
    for (const RoutineHandle& routine : routines) StopRoutine(routine);
    routines.clear();
}

void Component::StartTween(const Tween<>& tween, Callback<float> step, Callback<> done) {
    Tweens::Start(*owner, tween, std::move(step), std::move(done));
}

void Component::StopTweens() {
    Tweens::Stop(*owner);
}

BoundField Component::FindField(std::string_view name) {
    // The type's fields belong to the whole object, whose address the cast gives. Component's own
    // fields are looked up with `this`, which may be a different address.
    const BoundField field = type->FindField(name, dynamic_cast<void*>(this));
    return field ? field : TypeOf<Component>().FindField(name, this);
}

BoundOperation Component::FindOperation(std::string_view name) {
    const BoundOperation operation = type->FindOperation(name, dynamic_cast<void*>(this));
    return operation ? operation : TypeOf<Component>().FindOperation(name, this);
}

void Component::Run(Phase phase) {
    switch (phase) {
        case Phase::PhysicsStep:
            return OnPhysicsStep();
        case Phase::Frame:
            return OnFrame();
        case Phase::Animate:
            return OnAnimate();
        default:
            return OnLateFrame();
    }
}

void Component::Reconcile() {
    if (finished) return;
    if (!created && owner->IsActive()) {
        // Set before the hook, so that a SetEnabled call inside OnCreate does not bring on a
        // second OnCreate.
        created = true;
        OnCreate();
    }
    // Only an inactive object ends the routines; switching off the component alone leaves them
    // running.
    if (!owner->IsActive()) StopAllRoutines();

    // Read after OnCreate, which may have changed the switch. If a nested call has already done
    // the work, the comparison below ends this one.
    const bool shouldRun = enabled && owner->IsActive();
    if (shouldRun == running) return;
    running = shouldRun;
    if (!running) return OnDisable();
    if (!started) Scene::StartBeforeNextPhase(*this);
    OnEnable();
}

void Component::Finish() {
    // Marked first, so hooks called below cannot bring the component back to life, and a second
    // Finish does nothing.
    if (std::exchange(finished, true)) return;
    StopAllRoutines();
    if (std::exchange(running, false)) OnDisable();
    if (created) OnDestroy();
}

}  // namespace gridlash
