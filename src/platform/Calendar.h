#pragma once

#include <chrono>
#include <optional>
#include <string>

/// The date and time where the player is.
namespace gridlash::Calendar {

using LocalTime = std::chrono::local_time<std::chrono::system_clock::duration>;

/// A simulated device lives in UTC.
LocalTime LocalNow();

/// Such as "2026-06-01 12:00:00".
std::string Format(LocalTime time);

std::chrono::sys_seconds UtcNow();

/// ISO 8601, such as "2026-06-01T12:00:00Z".
std::string FormatUtc(std::chrono::sys_seconds time);
/// None for a text that `FormatUtc` would not have written.
std::optional<std::chrono::sys_seconds> ParseUtc(const std::string& text);

}  // namespace gridlash::Calendar
