#include "platform/Calendar.h"

#include <ctime>

#include <fmt/chrono.h>

#include "platform/Device.h"

namespace gridlash::Calendar {
namespace chrono = std::chrono;

LocalTime LocalNow() {
    const auto now = Device::Now();
    const chrono::seconds zoneOffset(Device::IsSimulated() ? 0 : fmt::localtime(now).tm_gmtoff);
    return LocalTime(now.time_since_epoch() + zoneOffset);
}

std::string Format(LocalTime time) {
    const std::time_t seconds = chrono::floor<chrono::seconds>(time).time_since_epoch().count();
    return fmt::format("{:%F %T}", fmt::gmtime(seconds));
}

}  // namespace gridlash::Calendar
