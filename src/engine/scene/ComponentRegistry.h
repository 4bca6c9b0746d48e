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

// Not through make_unique, whose cost for each of some hundred types shows in the build time.
template <class T>
void Add() {
    Add({&TypeOf<T>(), [] { return std::unique_ptr<Component>(static_cast<Component*>(new T())); }});
}

const ComponentKind* Find(std::string_view name);

}  // namespace ComponentRegistry
}  // namespace gridlash
