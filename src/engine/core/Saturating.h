#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <limits>

namespace gridlash {

/// A sum that stops at the limits of the count's type. For counts that come from files, which may hold
/// anything, and for those that grow over a long life.
template <std::integral Count>
    requires(sizeof(Count) < sizeof(std::int64_t))
constexpr Count SaturatingAdd(Count count, std::int64_t amount) {
    using Limits = std::numeric_limits<Count>;
    return static_cast<Count>(std::clamp<std::int64_t>(count + amount, Limits::min(), Limits::max()));
}

/// Counts one more, up to the largest count.
template <std::integral Count>
constexpr void SaturatingIncrement(Count& count) {
    count = SaturatingAdd(count, 1);
}

}  // namespace gridlash
