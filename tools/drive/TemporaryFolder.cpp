#include "drive/TemporaryFolder.h"

#include <cstdlib>
#include <cstring>

#include "engine/core/Error.h"

namespace gridlash {

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "gridlash-XXXXXX";
    if (!mkdtemp(pattern.data())) throw FatalError("cannot make {}: {}", pattern, std::strerror(errno));
    path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

}  // namespace gridlash
