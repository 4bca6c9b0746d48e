/*
 * Turns numbers and durations into text, and reduces text to a plain numeric id. Both number
 * overloads meet in Grouped.
 */
#include "frame/utilities/StringFormater.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

namespace gridlash::StringFormater {
namespace {

constexpr int minute = 60;
constexpr int hour = 60 * minute;

std::string Grouped(double wholeNumber) {
    constexpr int groupSize = 3;
    // The sign is left out here and put back at the end, so that it never counts as a digit when
    // groups are measured.
    std::string digits = fmt::format("{:.0f}", std::abs(wholeNumber));
    // Works from the right, so an insertion doesn't shift the gaps still to come: 1234567 gets
    // spaces at 4 and then at 1.
    for (auto gap = std::ssize(digits) - groupSize; gap > 0; gap -= groupSize) digits.insert(gap, 1, ' ');
    return wholeNumber < 0 ? "-" + digits : digits;
}

}  // namespace

std::string FormatSeconds(int seconds) {
    const int rest = seconds % hour;
    if (seconds >= hour) return fmt::format("{}h {}min", seconds / hour, rest / minute);
    if (rest >= minute) return fmt::format("{}min", rest / minute);
    // The remainder keeps its sign in C++, so -30 gives "-30s".
    return rest > -minute ? fmt::format("{}s", rest) : "";
}

std::string FormatSecondsToCompleteTime(int totalSeconds) {
    const int hours = totalSeconds / hour;
    const int minutes = totalSeconds % hour / minute;
    // A few seconds below zero show as "0:00", not with a negative part.
    const int seconds = std::max(0, totalSeconds % minute);
    if (hours > 0) return fmt::format("{}:{:02}:{:02}", hours, minutes, seconds);
    return fmt::format("{}:{:02}", minutes, seconds);
}

std::string NumberThousandSpaces(int number) {
    return Grouped(number);
}

std::string NumberThousandSpaces(float number) {
    // Rounds halves away from zero before formatting: 2.5 becomes 3.
    return Grouped(std::round(number));
}

std::string FormatStringToId(std::string_view text) {
    // Letters have to go first: in "skin021" the zero leads only once "skin" is gone.
    return RemoveZerosFromBegining(RemoveNonDigitCharacters(text));
}

std::string RemoveNonDigitCharacters(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char letter) { return letter < '0' || letter > '9'; });
    return digits;
}

std::string RemoveZerosFromBegining(std::string_view text) {
    // Text of zeros alone finds no other character; the limit then makes substr return an empty
    // string instead of throwing.
    return std::string(text.substr(std::min(text.find_first_not_of('0'), text.size())));
}

}  // namespace gridlash::StringFormater
