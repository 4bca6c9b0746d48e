/*
 * Locates the folders that tests need and reads, lists and writes files for them.
 */
#include "support/Folders.h"

#include <fstream>
#include <iterator>

namespace gridlash {

std::filesystem::path TestsFolder() {
    return TESTS_FOLDER;
}

std::filesystem::path ProgramsFolder() {
    return std::filesystem::canonical("/proc/self/exe").parent_path();
}

std::string ReadWholeFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    // A file that cannot be opened gives an empty string, not an error.
    return {std::istreambuf_iterator<char>(file), {}};
}

std::set<std::string> KeptIn(const std::filesystem::path& folder) {
    std::set<std::string> kept;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        kept.insert(entry.path().filename());
    // A running game's lock would otherwise show up among the saved files.
    kept.erase(".lock");
    return kept;
}

void WriteTestFile(const std::filesystem::path& path, std::string_view content) {
    std::filesystem::create_directories(path.parent_path());
    // The temporary stream closes at the end of the statement, so the content is written out on
    // return.
    std::ofstream(path, std::ios::binary) << content;
}

}  // namespace gridlash
