/*
 * Holds what the game knows about its machine, in variables private to this file: the setup, the
 * platform, the display wishes and the quit flag. Start fills in the setup and platform and has to
 * run first; until then DataFolder is empty, Platform says Linux and Language says Unknown. A
 * simulated setup replaces the clock and tick count with repeatable ones and ends OpenUrl after
 * its journal line.
 */
#include "platform/Device.h"

#include <cstring>
#include <map>
#include <memory>
#include <thread>

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/storage/SavedFiles.h"
#include "platform/Journal.h"
#include "platform/Settings.h"

namespace gridlash::Device {
namespace fs = std::filesystem;
namespace chrono = std::chrono;
namespace {

constexpr chrono::sys_days simulatedLaunchDay = chrono::year(2026) / chrono::June / 1;
constexpr std::uint64_t simulatedTickCount = 1;
/// Opens an address with whatever the desktop chose for it.
constexpr const char* opener = "xdg-open";

// For memory that SDL allocates and the caller must give back with SDL_free. The deleter is a
// function pointer, so it has to be passed each time one of these is made.
template <class T>
using SdlOwned = std::unique_ptr<T, decltype(&SDL_free)>;

Setup current;
RuntimePlatform platform = RuntimePlatform::Linux;
DisplayWishes displayWishes;
bool quitting = false;

fs::path UserDataFolder() {
    const SdlOwned<char> path(SDL_GetPrefPath("", "Gridlash"), SDL_free);
    if (!path) throw FatalError("there is no folder for saved games: {}", SDL_GetError());
    return path.get();
}

std::string SystemLanguageCode() {
    const SdlOwned<SDL_Locale> locales(SDL_GetPreferredLocales(), SDL_free);
    // SDL ends the list with an entry whose language is null, so an empty list is caught by the
    // second test and a failed call by the first.
    return locales && locales->language ? locales->language : "en";
}

}  // namespace

Signal<bool> FocusChanged;
Signal<bool> PauseChanged;

void Start(const Setup& setup) {
    current = setup;
    quitting = false;
    if (current.language.empty()) current.language = SystemLanguageCode();
    current.dataFolder = fs::absolute(setup.dataFolder.empty() ? UserDataFolder() : setup.dataFolder);
    // A path that ends in a slash has no filename, and parent_path() then only drops the slash:
    // "/home/me/save/" becomes "/home/me/save".
    if (!current.dataFolder.has_filename()) current.dataFolder = current.dataFolder.parent_path();

    std::error_code error;
    // A folder that is already there is no error. This has to succeed before SavedFiles starts on
    // the folder.
    fs::create_directories(current.dataFolder, error);
    if (error)
        throw FatalError("cannot make the folder {}: {}", current.dataFolder.string(), error.message());
    SavedFiles::Start(current.dataFolder);

    // Read once and kept, so a change to the setting shows in Platform() only after another Start.
    platform = Settings::Get<RuntimePlatform>("platform");
    Screen::SetNotch(Settings::Get<float>("notch"));
}

bool IsSimulated() {
    return current.simulated;
}
RuntimePlatform Platform() {
    return platform;
}

SystemLanguage Language() {
    using enum SystemLanguage;
    static const std::map<std::string, SystemLanguage> byCode = {
        {"en", English}, {"pl", Polish}, {"fr", French}, {"de", German}, {"es", Spanish}};
    const auto found = byCode.find(current.language);
    // A language outside the five in the map is Unknown, even if SystemLanguage has a name for it.
    return found == byCode.end() ? Unknown : found->second;
}

const fs::path& DataFolder() {
    return current.dataFolder;
}

fs::path AssetsFolder() {
    const SdlOwned<char> base(SDL_GetBasePath(), SDL_free);
    const fs::path programFolder = base ? base.get() : ".";
    const fs::path besideProgram = programFolder / "assets";
    // The second place suits an installed program: one in "/usr/bin" finds
    // "/usr/share/gridlash/assets". Nothing checks here that it exists.
    return fs::exists(besideProgram) ? besideProgram : programFolder / "../share/gridlash/assets";
}

chrono::system_clock::time_point Now() {
    if (!current.simulated) return chrono::system_clock::now();
    const chrono::duration<double> running(Time::RealNow());
    // Simulated time begins at noon UTC on the launch day and moves with Time::RealNow(): 90
    // seconds in, it is 12:01:30. Rounding to milliseconds keeps tiny floating-point differences
    // out of the result.
    return simulatedLaunchDay + chrono::hours(12) + chrono::round<chrono::milliseconds>(running);
}

std::uint64_t TickCount() {
    // A constant, so whatever is derived from it comes out the same in each simulated run.
    if (current.simulated) return simulatedTickCount;
    return chrono::floor<chrono::milliseconds>(chrono::steady_clock::now().time_since_epoch()).count();
}

DisplayWishes& Display() {
    return displayWishes;
}

void OpenUrl(const std::string& url) {
    Journal::Record("open", url);
    // The journal line comes before this test, so a simulated run still shows which address would
    // have been opened.
    if (current.simulated || url.empty()) return;
    // The opener would take it for an option of its own.
    if (url.starts_with('-')) {
        Log::Warning("Cannot open {}: it is no address", url);
        return;
    }
    // Spawned rather than forked, and given the address as it stands: no shell reads it.
    const char* arguments[] = {opener, url.c_str(), nullptr};
    // The detached thread below waits for this process, since a finished child that nobody waits
    // for stays behind as a zombie.
    pid_t process = 0;
    // posix_spawnp returns its error number instead of setting errno, hence strerror(error).
    if (const int error =
            posix_spawnp(&process, opener, nullptr, nullptr, const_cast<char**>(arguments), environ)) {
        Log::Warning("Cannot open {}: {}", url, std::strerror(error));
        return;
    }
    // The browser may stay as long as it likes, and the frame does not wait for it.
    std::thread([process] { waitpid(process, nullptr, 0); }).detach();
}

void Quit() {
    quitting = true;
}
bool IsQuitting() {
    return quitting;
}

}  // namespace gridlash::Device
