/*
 * Maps type names to component kinds; a second Add under the same name changes nothing, and Find
 * gives null for an unknown name.
 */
#include "engine/scene/ComponentRegistry.h"

#include <map>

namespace gridlash::ComponentRegistry {
namespace {

std::map<std::string_view, ComponentKind> kinds;

}  // namespace

void Add(const ComponentKind& kind) {
    kinds.emplace(kind.type->Name(), kind);
}

const ComponentKind* Find(std::string_view name) {
    const auto found = kinds.find(name);
    return found == kinds.end() ? nullptr : &found->second;
}

}  // namespace gridlash::ComponentRegistry
