#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace gridlash {

namespace TransformDeepChildExtension {

/// Depth first, each level trying its own children before it goes deeper. `name` may be a path.
inline Object* FindDeepChild(const Object& parent, std::string_view name) {
    return parent.FindDescendant(name);
}

}  // namespace TransformDeepChildExtension

/// A descendant that a template has to have, or a component of it: its absence is a fault in the content.
template <class T = Object>
T& RequirePart(const Object& root, std::string_view name) {
    Object* part = TransformDeepChildExtension::FindDeepChild(root, name);
    if (!part) throw ContentError("{} has no \"{}\"", root.Path(), name);
    if constexpr (std::is_same_v<T, Object>) {
        return *part;
    } else {
        return part->Require<T>();
    }
}

namespace GetComponentFromChild {

/// None when the descendant or its component is missing.
template <class T>
T* GetComponentFromNamedChild(const Object& object, std::string_view childName) {
    const Object* child = TransformDeepChildExtension::FindDeepChild(object, childName);
    return child ? child->Get<T>() : nullptr;
}

}  // namespace GetComponentFromChild

namespace ComponentExtensions {

template <class T>
T& GetOrAddComponent(Object& object) {
    T* existing = object.Get<T>();
    return existing ? *existing : object.Add<T>();
}

}  // namespace ComponentExtensions

}  // namespace gridlash
