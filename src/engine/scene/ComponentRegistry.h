#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Type.h"

namespace gridlash {

class Component;

struct ComponentKind {
    const TypeInfo* type;
    std::unique_ptr<Component> (*make)();
};

/// The components that templates may name.
namespace ComponentRegistry {

void Add(const ComponentKind& kind);

template <class T>
void Add() {
    Add({&TypeOf<T>(), []() -> std::unique_ptr<Component> { return std::make_unique<T>(); }});
}

const ComponentKind* Find(std::string_view name);

}  // namespace ComponentRegistry
}  // namespace gridlash
