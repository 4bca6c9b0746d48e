/*
 * Formats messages by level and passes them all to Write, which picks the destination.
 */
#pragma once

#include <functional>
#include <string>
#include <utility>

#include <fmt/core.h>

namespace gridlash::Log {

enum class Level { Info, Warning, Error };

using Sink = std::function<void(Level, const std::string&)>;

/// Sends the log somewhere else; an empty sink restores standard error.
void SetSink(Sink sink);

// Takes finished text, so braces in it are printed as they are.
void Write(Level level, const std::string& line);

// The format is checked against the arguments at compile time, so text known only at run time goes
// in as an argument, as in Info("{}", text).
template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace gridlash::Log
