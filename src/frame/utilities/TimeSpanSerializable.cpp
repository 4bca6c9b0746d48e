/*
 * Adds the four parts up to one duration in seconds.
 */
#include "frame/utilities/TimeSpanSerializable.h"

namespace gridlash {

void TimeSpanSerializable::Describe(Type<TimeSpanSerializable>& type) {
    type.Field("_days", &TimeSpanSerializable::_days);
    type.Field("_hours", &TimeSpanSerializable::_hours);
    type.Field("_minutes", &TimeSpanSerializable::_minutes);
    type.Field("_seconds", &TimeSpanSerializable::_seconds);
}

std::chrono::seconds TimeSpanSerializable::ToTimeSpan() const {
    using namespace std::chrono;
    // A day counts as 24 hours: 1 day, 2 hours and 5 seconds make 93605 seconds.
    return days(_days) + hours(_hours) + minutes(_minutes) + seconds(_seconds);
}

}  // namespace gridlash
