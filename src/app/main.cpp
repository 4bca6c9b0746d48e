#include <CLI/CLI.hpp>

#include "app/App.h"
#include "app/Program.h"

int main(int argc, char** argv) {
    using namespace gridlash;

    CLI::App commandLine("Gridlash: a football puzzle of ricochets and grenades.", "gridlash");
    Options options;
    options.AddTo(commandLine);
    return RunProgram(commandLine, argc, argv, [&] {
        const App app(options, App::Surroundings::Real);
        return exitSuccess;
    });
}
