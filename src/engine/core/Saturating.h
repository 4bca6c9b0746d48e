#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace gridlash {

/// A sum that stops at the limits of an int. For counts that come from files, which may hold anything.
constexpr int SaturatingAdd(int count, std::int64_t amount) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(count + amount, Limits::min(), Limits::max()));
}

}  // namespace gridlash
