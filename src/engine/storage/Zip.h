#pragma once

#include <filesystem>

namespace gridlash {

namespace Zip {

/// Writes the files of an archive below `folder`. An archive with a name that leads out of the folder, or
/// that is too large unpacked, is refused whole. A failure is logged and gives false.
bool Unpack(const std::filesystem::path& archive, const std::filesystem::path& folder);

}  // namespace Zip

}  // namespace gridlash
