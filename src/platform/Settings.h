#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Codec.h"

/// The configured values of the resource "settings".
namespace gridlash::Settings {

/// Each override is "NAME=VALUE", and must name a setting and be of its kind.
void Load(const std::vector<std::string>& overrides);

/// A missing setting is a ContentError.
const Json& Value(std::string_view name);

template <class T = std::string>
T Get(std::string_view name) {
    const Json& value = Value(name);
    return Within(fmt::format("settings.json: {}", name), [&] { return FromJson<T>(value); });
}

/// An address to open. A setting that names a page among the assets gives the address of that file.
std::string Link(std::string_view name);

}  // namespace gridlash::Settings
