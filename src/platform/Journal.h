#pragma once

#include <string>
#include <string_view>

#include "engine/core/Signal.h"

/// Every effect that reaches outside the game passes through here, one line each: "sound snd_win".
namespace gridlash::Journal {

void Record(std::string_view kind, std::string_view detail);

extern Signal<const std::string&> Recorded;

}  // namespace gridlash::Journal
