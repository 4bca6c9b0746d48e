#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/Signal.h"

namespace gridlash {

enum class RuntimePlatform { Android, IOS, WindowsEditor, Linux };

/// The house adverts look their language codes up by these numbers.
enum class SystemLanguage {
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    Unknown,
};

/// The machine that the game runs on.
namespace Device {

struct Setup {
    /// No display, sound or browser; a calendar that follows the frames; always the same seed.
    bool simulated = false;
    /// Empty for the user's own.
    std::filesystem::path dataFolder;
    /// A two-letter code, or empty for the system's.
    std::string language;
};

struct DisplayWishes {
    int targetFrameRate = 60;
    bool verticalSync = false;
    bool multiTouch = false;
    bool screenMaySleep = true;
};

void Start(const Setup& setup);
bool IsSimulated();

RuntimePlatform Platform();
SystemLanguage Language();

/// Where saved files go. It exists.
const std::filesystem::path& DataFolder();

/// The content that came with the running program.
std::filesystem::path AssetsFolder();

std::chrono::system_clock::time_point Now();

/// Milliseconds since the machine started.
std::uint64_t TickCount();

/// What the game asks of the display; the window follows it.
DisplayWishes& Display();

/// Hands the address to the system's browser. No shell is involved.
void OpenUrl(const std::string& url);

/// The program ends after this frame.
void Quit();
bool IsQuitting();

/// Raised by the window with the new state.
extern Signal<bool> FocusChanged;
extern Signal<bool> PauseChanged;

}  // namespace Device
}  // namespace gridlash
