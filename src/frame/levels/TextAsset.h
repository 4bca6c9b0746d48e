#pragma once

#include <string>

namespace gridlash {

/// The text of an INI table among the resources; empty when there is none. A file of the table's name in the
/// data folder takes its place. A value longer than any table needs is a ContentError.
std::string ReadTextAsset(const std::string& resourcePath);

}  // namespace gridlash
