#pragma once

#include <chrono>
#include <string>

/// The date and time where the player is.
namespace gridlash::Calendar {

using LocalTime = std::chrono::local_time<std::chrono::system_clock::duration>;

/// A simulated device lives in UTC.
LocalTime LocalNow();

/// Such as "2026-06-01 12:00:00".
std::string Format(LocalTime time);

}  // namespace gridlash::Calendar
