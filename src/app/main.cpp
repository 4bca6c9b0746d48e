/*
 * Builds the command line and runs frames inside RunProgram until RunFrame returns false.
 */
#include <CLI/CLI.hpp>

#include "app/DesktopGame.h"
#include "app/Program.h"
#include "engine/storage/SaveFolder.h"
#include "platform/Window.h"

int main(int argc, char** argv) {
    using namespace gridlash;

    CLI::App commandLine("Gridlash: a football puzzle of ricochets and grenades.", "gridlash");
    Options options;
    options.AddTo(commandLine);
    return RunProgram(commandLine, argc, argv, [&] {
        try {
            DesktopGame game(options);
            while (game.RunFrame()) {
            }
        } catch (const FolderInUse& error) {
            // Started from the desktop, the game has nowhere else to say why it ended.
            ShowMessageBox("Gridlash", fmt::format("Gridlash cannot start: {}.", error.what()));
            // Passed on so that RunProgram still prints the message and chooses the exit status;
            // the box alone would end in success.
            throw;
        }
        return exitSuccess;
    });
}
