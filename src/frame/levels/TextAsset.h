#pragma once

#include <string>

namespace gridlash {

/// The text of an INI table among the resources; empty when there is none. A file whose path is the data
/// folder's with the table's name appended takes its place.
std::string ReadTextAsset(const std::string& resourcePath);

}  // namespace gridlash
