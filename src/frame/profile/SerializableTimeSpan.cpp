/*
 * Keeps a play time as hours, minutes and seconds. Every addition goes up one chain, seconds to
 * minutes to hours, and each step hands its carry to the next. Ordering turns both spans into
 * plain seconds first.
 */
#include "frame/profile/SerializableTimeSpan.h"

#include <limits>

#include "engine/core/Saturating.h"

namespace gridlash {

namespace {

/// Adds to a count that runs to 59 and returns what carries over.
int AddWithCarry(int& count, int amount) {
    constexpr int base = 60;
    count = SaturatingAdd(count, amount);
    // A count of 50 with 75 added is 125: the carry is 2 and 5 stays. A sum below zero carries
    // nothing.
    const int carry = std::max(count, 0) / base;
    count -= carry * base;
    return carry;
}

}  // namespace

void SerializableTimeSpan::Describe(Type<SerializableTimeSpan>& type) {
    // What the additions leave: a count below zero or past 59 was not written by the game.
    constexpr Range ofAClock{0, 59};
    type.Field("_hours", &SerializableTimeSpan::_hours, Range{0, std::numeric_limits<int>::max()});
    type.Field("_minutes", &SerializableTimeSpan::_minutes, ofAClock);
    type.Field("_seconds", &SerializableTimeSpan::_seconds, ofAClock);
}

// Goes through the additions, so large arguments are brought into form: 3725 seconds leave 5 and
// carry 62 minutes, which leave 2 and carry 1 hour, giving 1:2:5.
SerializableTimeSpan::SerializableTimeSpan(int hours, int minutes, int seconds) {
    AddHours(hours).AddMinutes(minutes).AddSeconds(seconds);
}

SerializableTimeSpan& SerializableTimeSpan::AddSeconds(int seconds) {
    return AddMinutes(AddWithCarry(_seconds, seconds));
}

SerializableTimeSpan& SerializableTimeSpan::AddMinutes(int minutes) {
    return AddHours(AddWithCarry(_minutes, minutes));
}

// The end of the chain: hours have nothing to carry into, so they saturate.
SerializableTimeSpan& SerializableTimeSpan::AddHours(int hours) {
    _hours = SaturatingAdd(_hours, hours);
    return *this;
}

std::chrono::seconds SerializableTimeSpan::ToTimeSpan() const {
    return std::chrono::hours(_hours) + std::chrono::minutes(_minutes) + std::chrono::seconds(_seconds);
}

std::string SerializableTimeSpan::ToString() const {
    return fmt::format("{0}:{1}:{2}", _hours, _minutes, _seconds);
}

std::weak_ordering SerializableTimeSpan::operator<=>(const SerializableTimeSpan& other) const {
    return ToTimeSpan() <=> other.ToTimeSpan();
}

}  // namespace gridlash
