/*
 * Creates a uniquely named folder with mkdtemp, which puts the final name into `pattern` itself,
 * and deletes it with its contents in the destructor.
 */
#include "drive/TemporaryFolder.h"

#include <cstdlib>
#include <cstring>

#include "engine/core/Error.h"

namespace gridlash {

TemporaryFolder::TemporaryFolder(const std::filesystem::path& within) {
    std::string pattern = within / "gridlash-XXXXXX";
    if (!mkdtemp(pattern.data())) throw FatalError("cannot make {}: {}", pattern, std::strerror(errno));
    path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // Passed so that remove_all reports a failure through it instead of throwing out of a
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

}  // namespace gridlash
