#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

namespace gridlash {

/// Reads true for as long as the thing it came from exists.
using LifeSign = std::shared_ptr<const bool>;

/// Base of whatever handles may point at and callbacks may belong to.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    LifeSign Life() const { return alive; }
    bool IsGone() const { return !*alive; }

protected:
    ~Tracked() { MarkGone(); }
    void MarkGone() { *alive = false; }

private:
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

[[noreturn]] void ThrowEmptyHandle();

/// A pointer that reads as empty once its target is gone. Following an empty one throws.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : target(target), life(target ? target->Life() : nullptr) {}

    /// For an interface: `owner` is the object that implements it.
    Handle(T* target, const Tracked& owner) : target(target), life(owner.Life()) {}

    template <class Derived, class = std::enable_if_t<std::is_convertible_v<Derived*, T*>>>
    Handle(const Handle<Derived>& other) : Handle(other.Get()) {}

    T* Get() const { return life && *life ? target : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }

    T& operator*() const {
        if (!Get()) ThrowEmptyHandle();
        return *target;
    }

    /// It did point at something, and that is gone now.
    bool Expired() const { return life && !*life; }

private:
    T* target = nullptr;
    LifeSign life;
};

}  // namespace gridlash
