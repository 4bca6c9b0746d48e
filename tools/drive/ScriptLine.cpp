/*
 * Each reading takes its part off the front of `rest`, a view into text that the caller must keep
 * alive, and throws a ScriptError when nothing is left.
 */
#include "drive/ScriptLine.h"

#include <charconv>
#include <cmath>
#include <utility>

#include "engine/core/Text.h"

namespace gridlash {

ScriptLine::ScriptLine(std::string_view text) : rest(Trimmed(text)) {}

std::string ScriptLine::Word() {
    if (AtEnd()) throw ScriptError("the line ends too soon");
    const auto [word, after] =
        rest.starts_with('"') ? SplitFirst(rest.substr(1), '"') : SplitFirst(rest, ' ');
    rest = Trimmed(after);
    return std::string(word);
}

double ScriptLine::Number() {
    constexpr double largest = 1e7;
    const std::string word = Word();
    double number = 0;
    const char* end = word.data() + word.size();
    const auto parsed = std::from_chars(word.data(), end, number);
    // The number must fill the whole word, so "3x" fails. The comparison is negated because NaN
    // compares false with any limit, and so is turned away too.
    if (parsed.ec != std::errc() || parsed.ptr != end || !(std::abs(number) <= largest)) {
        throw ScriptError("\"" + word + "\" is not a usable number");
    }
    return number;
}

Vec2 ScriptLine::Point() {
    const double x = Number();
    return {x, Number()};
}

std::string ScriptLine::Rest() {
    if (AtEnd()) throw ScriptError("the line ends too soon");
    return std::string(std::exchange(rest, {}));
}

}  // namespace gridlash
