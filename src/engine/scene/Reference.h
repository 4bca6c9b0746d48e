#pragma once

#include <string_view>
#include <type_traits>

#include "engine/scene/Object.h"

namespace gridlash {

/// The object that a template means by `path`: "." is the one being read, ".." its parent, and a name or
/// "Name/Child" the nearest match, looking below that object first and then ever further out.
Object& ResolveReference(std::string_view path, const ReadContext& context);

/// In a template, a handle is the path of an object; a handle to a component takes it from that object.
template <class T>
struct Codec<Handle<T>> {
    static void Read(Handle<T>& handle, const Json& json, const ReadContext& context) {
        if (json.IsNull()) {
            handle = nullptr;
        } else if constexpr (std::is_same_v<T, Object>) {
            handle = &ResolveReference(json.AsString(), context);
        } else {
            handle = &ResolveReference(json.AsString(), context).Require<T>();
        }
    }

    static Json Write(const Handle<T>& handle) {
        if constexpr (std::is_same_v<T, Object>) {
            return handle ? Json(handle->Name()) : Json();
        } else {
            return handle ? Json(handle->Owner().Name()) : Json();
        }
    }
};

}  // namespace gridlash
