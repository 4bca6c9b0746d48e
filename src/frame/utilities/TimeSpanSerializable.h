/*
 * Stores a duration as four separate numbers, without carrying from one to the next: 90 minutes
 * stay 90 in Minutes() and become 5400 seconds only in ToTimeSpan.
 */
#pragma once

#include <chrono>

#include "engine/core/Type.h"

namespace gridlash {

/// A delay as designers write it.
struct TimeSpanSerializable {
    static void Describe(Type<TimeSpanSerializable>& type);
    static TimeSpanSerializable Zero() { return {}; }

    int Days() const { return _days; }
    int Hours() const { return _hours; }
    int Minutes() const { return _minutes; }
    int Seconds() const { return _seconds; }
    std::chrono::seconds ToTimeSpan() const;

    int _days = 0;
    int _hours = 0;
    int _minutes = 0;
    int _seconds = 0;
};

}  // namespace gridlash
