#include <CLI/CLI.hpp>

#include "app/DesktopGame.h"
#include "app/Program.h"

int main(int argc, char** argv) {
    using namespace gridlash;

    CLI::App commandLine("Gridlash: a football puzzle of ricochets and grenades.", "gridlash");
    Options options;
    options.AddTo(commandLine);
    return RunProgram(commandLine, argc, argv, [&] {
        DesktopGame game(options);
        while (game.RunFrame()) {
        }
        return exitSuccess;
    });
}
