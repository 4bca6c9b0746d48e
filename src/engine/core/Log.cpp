/*
 * Hands each line to the sink if one is set, and otherwise prints it to standard error.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace gridlash::Log {
namespace {

Sink currentSink;

const char* PrefixOf(Level level) {
    switch (level) {
        case Level::Warning:
            return "warning: ";
        case Level::Error:
            return "error: ";
        default:
            return "";
    }
}

}  // namespace

void SetSink(Sink sink) {
    currentSink = std::move(sink);
}

void Write(Level level, const std::string& line) {
    if (currentSink) {
        // The sink gets the level and the bare line; the prefix is added for standard error alone.
        currentSink(level, line);
    } else {
        std::fprintf(stderr, "%s%s\n", PrefixOf(level), line.c_str());
    }
}

}  // namespace gridlash::Log
