#pragma once

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/types.h>

#include "drive/Driver.h"
#include "drive/TemporaryFolder.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "support/Folders.h"

namespace gridlash {

struct DriveResult {
    int status;
    std::string out;
    std::string log;
};

/// The real game in this process, on a fresh data folder, with tests/assets laid over its content.
/// A process can launch it only once: use `Drive` for a launch before or after that one.
class GameTest : public testing::Test, public Tracked {
protected:
    GameTest();
    ~GameTest() override;

    /// Starts the game with `options` and waits until the launch is over.
    void Launch();

    /// Runs script lines; a failing one throws.
    void Play(std::string_view script) { driver->RunScript(script); }
    void Wait(double seconds) { driver->Wait(seconds); }
    /// `Driver::WaitFor` for frames that must not run ahead of the disk: the writing thread keeps real time,
    /// which the frames of a test outrun, the more so on a busy machine. After each frame that does not end
    /// the wait, the writing thread is let finish what it was given.
    bool WaitAlongsideTheDisk(const std::function<bool()>& done, double limit);
    Object& Spawn(std::string_view templateJson) { return Template::Parse(templateJson).Create(); }

    /// Lays a file over the game's content for this test.
    void AddAsset(const std::string& file, std::string_view content);

    /// Runs gridlash-drive as a process of its own, on the same data folder and content.
    DriveResult Drive(std::string_view script, const std::string& arguments = "");

    /// Starts `Drive` without waiting for it. Its output goes to NAME.out and NAME.log in `scratch`.
    pid_t StartDrive(std::string_view script, const std::string& name, const std::string& arguments = "");

    /// Saves the player's consent to adverts and analytics: before the launch's profile is read, or after it.
    static void StoreConsent();

    bool Logged(std::string_view text) const;
    int JournalCount(std::string_view start) const;

    TemporaryFolder scratch;
    Options options;
    std::vector<std::string> log;
    std::vector<std::string> errors;
    std::vector<std::string> journal;
    std::ostringstream printed;
    std::optional<Driver> driver;

private:
    /// The shell's command that runs the script with the output going to NAME.out and NAME.log.
    std::string DriveCommand(std::string_view script, const std::string& arguments, const std::string& name);
};

/// Begins in an empty scene, without the launch: managers come into being as they are asked for.
class SceneTest : public GameTest {
protected:
    void SetUp() override;
};

}  // namespace gridlash
