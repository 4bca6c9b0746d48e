#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "engine/core/Codec.h"

namespace gridlash {

/// A set of layers. In a template: a list of their names, or "All".
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0U}; }
    static LayerMask Of(std::initializer_list<std::string_view> names);

    bool Contains(int layer) const { return layer >= 0 && (bits >> layer & 1U); }

    void Read(const Json& json, const ReadContext& context);
    Json Write() const;
};

/// The named layers, and which of them pass through each other.
namespace Layers {

/// Reads the resource "Layers".
void Load();

/// -1 when no layer has that name.
int Find(std::string_view name);

/// An unknown name is a ContentError.
int Require(std::string_view name);

std::string_view NameOf(int layer);
bool Collide(int first, int second);

}  // namespace Layers
}  // namespace gridlash
