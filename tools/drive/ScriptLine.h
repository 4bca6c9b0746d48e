#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace gridlash {

/// A line of a script is malformed, or what it waited for or expected did not come about.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Hands out the words of one line from left to right.
class ScriptLine {
public:
    explicit ScriptLine(std::string_view text);

    bool AtEnd() const { return rest.empty(); }

    /// Double quotes hold a word with spaces together.
    std::string Word();
    double Number();
    double NumberOr(double fallback) { return AtEnd() ? fallback : Number(); }
    Vec2 Point();
    std::string Rest();

private:
    std::string_view rest;
};

}  // namespace gridlash
