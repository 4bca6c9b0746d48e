/*
 * Joins kind and detail with a space and raises the line through Recorded, storing nothing itself.
 */
#include "platform/Journal.h"

#include <fmt/core.h>

namespace gridlash::Journal {

Signal<const std::string&> Recorded;

void Record(std::string_view kind, std::string_view detail) {
    Recorded(fmt::format("{} {}", kind, detail));
}

}  // namespace gridlash::Journal
