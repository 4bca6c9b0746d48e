#pragma once

#include <stdexcept>
#include <string>
#include <utility>

#include <fmt/core.h>

namespace gridlash {

/// Something the game cannot go on from. The program prints the message and ends.
class FatalError : public std::runtime_error {
public:
    template <class... Args>
    explicit FatalError(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

/// A file, or a value in it, is missing or is not what it should be.
class ContentError : public FatalError {
public:
    using FatalError::FatalError;

    /// The same fault, with the place it was found in put in front.
    ContentError At(std::string_view place) const { return ContentError("{}: {}", place, what()); }
};

/// Runs `action`; a fault in content that it meets is reported as lying in `place`.
template <class Action>
decltype(auto) Within(std::string_view place, Action&& action) {
    try {
        return action();
    } catch (const ContentError& error) {
        throw error.At(place);
    }
}

}  // namespace gridlash
