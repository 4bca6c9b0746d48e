#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Handle.h"

namespace gridlash {

class Routine;

namespace detail {

/// Any pointer to a member with its type taken off, so that it can be stored and compared.
class ErasedMember {
public:
    ErasedMember() = default;

    template <class Pointer>
    explicit ErasedMember(Pointer pointer) {
        static_assert(sizeof pointer <= sizeof bytes);
        std::memcpy(bytes.data(), &pointer, sizeof pointer);
    }

    template <class Pointer>
    Pointer As() const {
        Pointer pointer;
        std::memcpy(&pointer, bytes.data(), sizeof pointer);
        return pointer;
    }

    bool operator==(const ErasedMember&) const = default;

private:
    std::array<char, 2 * sizeof(void*)> bytes{};
};

/// Calls a method; one that is a routine is started on its component.
template <class Owner, class Method, class... Args>
void CallMethod(Owner& owner, Method method, Args&&... args) {
    if constexpr (std::is_same_v<std::invoke_result_t<Method, Owner&, Args...>, Routine>) {
        owner.StartRoutine((owner.*method)(std::forward<Args>(args)...));
    } else {
        (owner.*method)(std::forward<Args>(args)...);
    }
}

}  // namespace detail

/// A call that belongs to an owner and does nothing once the owner is gone:
/// `{this, &Door::Open}` or `{this, [this] { ... }}`.
/// Two callbacks made from the same owner and method are equal.
template <class... Args>
class Callback {
public:
    Callback() = default;

    template <class Owner, class Function>
    Callback(Owner* owner, Function function) : life(owner->Life()), target(owner) {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            method = detail::ErasedMember(function);
            call = [](const Callback& self, Args... args) {
                detail::CallMethod(*static_cast<Owner*>(self.target), self.method.template As<Function>(),
                                   std::forward<Args>(args)...);
            };
        } else {
            closure = std::make_shared<Function>(std::move(function));
            call = [](const Callback& self, Args... args) {
                const std::shared_ptr<void> keptAlive = self.closure;
                (*static_cast<Function*>(keptAlive.get()))(std::forward<Args>(args)...);
            };
        }
    }

    explicit operator bool() const { return life && *life; }

    void operator()(Args... args) const {
        if (*this) call(*this, std::forward<Args>(args)...);
    }

    bool operator==(const Callback& other) const {
        return life == other.life && method == other.method && closure == other.closure;
    }

    /// Whether it calls `member` of the owner whose life sign is `owner`.
    bool Calls(const LifeSign& owner, const detail::ErasedMember& member) const {
        return life == owner && method == member;
    }

private:
    LifeSign life;
    void* target = nullptr;
    detail::ErasedMember method;
    std::shared_ptr<void> closure;
    void (*call)(const Callback&, Args...) = nullptr;
};

}  // namespace gridlash
