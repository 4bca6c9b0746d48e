/*
 * Offers a play time that can be added to, compared, printed and used as a hash key. The
 * constructors with arguments all lead to the one with three, which normalises through the `Add`
 * methods.
 */
#pragma once

#include <chrono>
#include <compare>
#include <string>

#include "engine/core/Type.h"

namespace gridlash {

/// Play time as the profile stores it. Seconds and minutes carry over at 60.
class SerializableTimeSpan {
public:
    static void Describe(Type<SerializableTimeSpan>& type);

    SerializableTimeSpan() = default;
    // Explicit, so that a bare number does not turn into a span unnoticed. 90 becomes 0:1:30.
    explicit SerializableTimeSpan(int seconds) : SerializableTimeSpan(0, 0, seconds) {}
    SerializableTimeSpan(int minutes, int seconds) : SerializableTimeSpan(0, minutes, seconds) {}
    SerializableTimeSpan(int hours, int minutes, int seconds);

    int Hours() const { return _hours; }
    int Minutes() const { return _minutes; }
    int Seconds() const { return _seconds; }

    SerializableTimeSpan& AddSeconds(int seconds);
    SerializableTimeSpan& AddMinutes(int minutes);
    SerializableTimeSpan& AddHours(int hours);

    std::chrono::seconds ToTimeSpan() const;
    /// Such as "1:5:9".
    std::string ToString() const;

    bool Equals(const SerializableTimeSpan& other) const { return *this == other; }
    // Compares the three counts one by one. This agrees with the ordering because the carry gives
    // a length one form: 60 seconds are held as 0:1:0, never as 0:0:60.
    bool operator==(const SerializableTimeSpan&) const = default;
    std::weak_ordering operator<=>(const SerializableTimeSpan& other) const;

private:
    int _hours = 0;
    int _minutes = 0;
    int _seconds = 0;
};

}  // namespace gridlash

template <>
struct std::hash<gridlash::SerializableTimeSpan> {
    // The text is made of the same three counts that equality compares, so equal spans have equal
    // hashes.
    std::size_t operator()(const gridlash::SerializableTimeSpan& span) const {
        return std::hash<std::string>()(span.ToString());
    }
};
