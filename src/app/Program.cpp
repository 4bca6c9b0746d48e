/*
 * Runs a program's body and turns exceptions into exit statuses. ParseError is caught first,
 * because it is a std::exception too.
 */
#include "app/Program.h"

#include <CLI/CLI.hpp>

#include "engine/core/Error.h"

namespace gridlash {

int RunProgram(CLI::App& commandLine, int argc, char** argv, const std::function<int()>& body) {
    try {
        commandLine.parse(argc, argv);
        return body();
    } catch (const CLI::ParseError& error) {
        // A request for help also arrives as an exception, with code 0, and counts as success.
        return commandLine.exit(error) == 0 ? exitSuccess : exitBadInput;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", commandLine.get_name(), error.what());
        return dynamic_cast<const FatalError*>(&error) ? exitBadInput : exitFailure;
    }
}

}  // namespace gridlash
