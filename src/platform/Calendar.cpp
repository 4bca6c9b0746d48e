/*
 * Turns the device's clock into local or UTC times, and UTC times into text and back. Both clocks
 * start from Device::Now(), so a simulated device's time carries through to them.
 */
#include "platform/Calendar.h"

#include <ctime>

#include <fmt/chrono.h>

#include "platform/Device.h"

namespace gridlash::Calendar {
namespace chrono = std::chrono;

LocalTime LocalNow() {
    const auto now = Device::Now();
    // The offset is added to the UTC time and the sum is then called local: two hours east of UTC
    // it is 7200 seconds, and 10:00 becomes 12:00.
    const chrono::seconds zoneOffset(Device::IsSimulated() ? 0 : fmt::localtime(now).tm_gmtoff);
    return LocalTime(now.time_since_epoch() + zoneOffset);
}

std::string Format(LocalTime time) {
    // The zone offset is already inside a LocalTime, so gmtime only splits it into fields;
    // localtime would add the offset again.
    const std::time_t seconds = chrono::floor<chrono::seconds>(time).time_since_epoch().count();
    return fmt::format("{:%F %T}", fmt::gmtime(seconds));
}

chrono::sys_seconds UtcNow() {
    return chrono::floor<chrono::seconds>(Device::Now());
}

std::string FormatUtc(chrono::sys_seconds time) {
    return fmt::format("{:%FT%TZ}", fmt::gmtime(std::time_t{time.time_since_epoch().count()}));
}

std::optional<chrono::sys_seconds> ParseUtc(const std::string& text) {
    std::tm parts{};
    if (!strptime(text.c_str(), "%FT%TZ", &parts)) return std::nullopt;
    const chrono::sys_seconds time{chrono::seconds(timegm(&parts))};
    // Parsing is looser than writing, so the time is written again and compared.
    // "2026-02-30T12:00:00Z" is read, but timegm carries it over to 2026-03-02, the texts differ,
    // and the answer is none.
    return FormatUtc(time) == text ? std::optional(time) : std::nullopt;
}

}  // namespace gridlash::Calendar
