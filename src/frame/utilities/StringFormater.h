#pragma once

#include <string>
#include <string_view>

/// Numbers and durations as the player reads them.
namespace gridlash::StringFormater {

/// Roughly: "1h 2min", "2min", "45s". Empty from a minute below zero.
std::string FormatSeconds(int seconds);

/// Like a clock: "1:02:05", "2:05".
std::string FormatSecondsToCompleteTime(int totalSeconds);

/// Without decimals, in groups of three: "1 234 567".
std::string NumberThousandSpaces(int number);
std::string NumberThousandSpaces(float number);

/// "skin021" gives "21".
std::string FormatStringToId(std::string_view text);
std::string RemoveNonDigitCharacters(std::string_view text);
std::string RemoveZerosFromBegining(std::string_view text);

}  // namespace gridlash::StringFormater
