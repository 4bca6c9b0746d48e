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
