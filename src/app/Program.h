#pragma once

#include <functional>

namespace CLI {
class App;
}

namespace gridlash {

enum ExitStatus { exitSuccess = 0, exitFailure = 1, exitBadInput = 2 };

/// The frame around each `main`: parses the command line, runs `body`, and turns whatever goes wrong into
/// one message and an exit status.
int RunProgram(CLI::App& commandLine, int argc, char** argv, const std::function<int()>& body);

}  // namespace gridlash
