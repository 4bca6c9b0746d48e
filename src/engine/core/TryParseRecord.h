#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Type.h"

namespace gridlash {

/// ParseRecord for text that may be anything: what is not such a record gives nothing.
template <class T>
std::optional<T> TryParseRecord(std::string_view text) {
    try {
        return ParseRecord<T>(text);
    } catch (const ContentError&) {
        return std::nullopt;
    }
}

}  // namespace gridlash
