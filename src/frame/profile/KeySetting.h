#pragma once

#include <string>

namespace gridlash {

/// A setting that holds a key for saved games. A bad one is a FatalError and never a ContentError, so that it
/// is not taken for damage in a file.
std::string KeySetting(const char* name);

}  // namespace gridlash
