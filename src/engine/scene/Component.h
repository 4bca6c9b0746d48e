#pragma once

#include <type_traits>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Signal.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/scene/Reference.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Tween.h"

namespace gridlash {

class Collider;
struct Contact;

/// The parts of a frame in which components are called.
enum class Phase { PhysicsStep, Frame, Animate, LateFrame, Count };

/// A piece of behaviour on an object. Subclasses override the `On...` hooks that they need and list their
/// fields and operations in `static void Describe(Type<Subclass>&)`.
class Component : public Tracked {
public:
    static void Describe(Type<Component>& type);
    virtual ~Component();

    Object& Owner() const { return *owner; }

    /// Another component of the same object.
    template <class T>
    T* Get() const {
        return owner->Get<T>();
    }

    template <class T>
    T& Require() const {
        return owner->Require<T>();
    }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool enable);

    /// Enabled, on an active object, and told so through OnEnable.
    bool IsRunning() const { return running; }

    /// Takes this component off its object at the end of the frame.
    void Remove();

    /// Runs it up to its first wait. It ends when the object is deactivated or destroyed; on an inactive
    /// object it does not start.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& routine);
    void StopAllRoutines();

    /// `StartTween({.to = 0.8f, .time = 0.2f}, &Panel::Fade, {this, &Panel::Close})`.
    /// `step` takes a float, a Vec2 or a Color; `done` may belong to another component.
    template <class Self, class Value>
    void StartTween(const Tween<std::type_identity_t<Value>>& tween, void (Self::*step)(Value),
                    Callback<> done = {}) {
        Self* self = static_cast<Self*>(this);
        if constexpr (std::is_same_v<Value, float>) {
            StartTween(tween, {self, step}, std::move(done));
        } else {
            const auto blend = [=](float fraction) {
                (self->*step)(LerpUnclamped(tween.from, tween.to, fraction));
            };
            StartTween({0, 1, tween.time, tween.delay, tween.ease, tween.unscaled}, {self, blend},
                       std::move(done));
        }
    }

    void StartTween(const Tween<>& tween, Callback<float> step, Callback<> done = {});

    /// Stops every tween of this object, whichever component started it.
    void StopTweens();

    /// Once its template's whole tree is read, before any OnCreate: throws a ContentError for what the
    /// content left out that no single field tells, such as a picture missing on a part that it refers to.
    virtual void CheckContent() const {}
    /// A shape in the world: a template may not scale it to nothing.
    virtual bool IsShape() const { return false; }
    /// Sets what it shows from the game's state, such as the language's texts or the profile's switches,
    /// and does nothing else. Components call it themselves when they come to life; DressAll calls it on
    /// parts built hidden to have their pictures prepared, which have not come to life.
    virtual void Dress() {}

    const TypeInfo& GetType() const { return *type; }
    BoundField FindField(std::string_view name);
    BoundOperation FindOperation(std::string_view name);

protected:
    /// Once, when the object is first active; fields and references are set by then.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before its first step or frame.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only after an OnCreate. Not called when the program ends.
    virtual void OnDestroy() {}

    /// Contacts of the colliders on this object, or of those that belong to its body.
    virtual void OnContactBegin(const Contact&) {}
    virtual void OnContactStay(const Contact&) {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}

private:
    // A component that does not override one of these is dropped from that phase after the first call.
    virtual void OnPhysicsStep() { Skip(Phase::PhysicsStep); }
    virtual void OnFrame() { Skip(Phase::Frame); }
    /// For animators: after routines and tweens.
    virtual void OnAnimate() { Skip(Phase::Animate); }
    virtual void OnLateFrame() { Skip(Phase::LateFrame); }

    void Skip(Phase phase) { skipped[static_cast<int>(phase)] = true; }
    void Run(Phase phase);

    /// Calls whichever hooks bring the component in line with its own switch and its object's.
    void Reconcile();
    void Finish();

    Object* owner = nullptr;
    const TypeInfo* type = nullptr;
    bool enabled = true;
    bool created = false;
    bool running = false;
    bool started = false;
    bool finished = false;
    bool skipped[static_cast<int>(Phase::Count)] = {};
    std::vector<RoutineHandle> routines;

    friend class Object;
    friend class PhysicsWorld;
    friend class Scene;
};

/// Dresses every component below `object`, inactive ones too: the parts of a panel built hidden, which have
/// not come to life, show then what they will show.
void DressAll(Object& object);

}  // namespace gridlash
