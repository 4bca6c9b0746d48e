#pragma once

#include <ostream>
#include <string_view>

#include "engine/core/Json.h"

/// Looks into the running game on behalf of a script.
namespace gridlash::Inspection {

/// Whether an active object has that name, or a component of that type.
bool Exists(std::string_view target);

/// "Type.field" of the first such component; further ".key" or ".index" steps go into the value.
Json Read(std::string_view path);

/// The scene tree, one object a line.
void Dump(std::ostream& out);

}  // namespace gridlash::Inspection
