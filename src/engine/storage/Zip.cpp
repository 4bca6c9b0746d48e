/*
 * Unpacks an archive in two passes: the names and stated sizes of all entries are checked first,
 * then each entry is read whole into memory and written. A refusal in the first pass therefore
 * leaves the folder untouched, while a damaged entry met in the second leaves the files before it
 * in place. Helpers report trouble by throwing a `FileError`, which `Unpack` turns into a warning
 * and false.
 */
#include "engine/storage/Zip.h"

#include <algorithm>
#include <memory>
#include <vector>

#include <zip.h>

#include "engine/core/Log.h"
#include "engine/core/Releaser.h"
#include "engine/storage/Files.h"

namespace gridlash {

namespace fs = std::filesystem;
namespace {

constexpr zip_int64_t maxEntries = 10'000;
constexpr zip_uint64_t maxUnpackedBytes = 256 << 20;

// Stricter than it need be for "a/../b", which is refused although it would end up inside. A
// backslash is refused because some systems take it for a separator.
bool StaysInside(const fs::path& name) {
    const bool climbs = std::find(name.begin(), name.end(), "..") != name.end();
    return !name.empty() && name.is_relative() && !climbs && name.native().find('\\') == std::string::npos;
}

std::vector<zip_stat_t> CheckedEntries(zip_t* archive) {
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    if (count > maxEntries) throw FileError("it has too many entries");

    std::vector<zip_stat_t> entries(count);
    zip_uint64_t room = maxUnpackedBytes;
    for (zip_int64_t index = 0; index < count; ++index) {
        zip_stat_t& entry = entries[index];
        if (zip_stat_index(archive, index, 0, &entry) != 0) throw FileError("{}", zip_strerror(archive));
        if (!StaysInside(entry.name)) throw FileError("\"{}\" leads out of the folder", entry.name);
        // Comparing with the room left avoids a sum that could overflow. After an entry of 200
        // MiB, 56 MiB are left, so one of 100 MiB is refused.
        if (entry.size > room) throw FileError("it is too large");
        room -= entry.size;
    }
    return entries;
}

std::string ContentOf(zip_t* archive, const zip_stat_t& entry) {
    const std::unique_ptr<zip_file_t, Releaser<zip_fclose>> file(zip_fopen_index(archive, entry.index, 0));
    std::string content(entry.size, '\0');
    // Reading one byte more must give 0: data longer than stated gives 1 and a wrong checksum
    // gives -1, and both count as damage.
    char beyond = 0;
    // The checksum is verified by the read that meets the end.
    const bool whole = file &&
                       std::cmp_equal(zip_fread(file.get(), content.data(), entry.size), entry.size) &&
                       zip_fread(file.get(), &beyond, 1) == 0;
    if (!whole) throw FileError("\"{}\" is damaged", entry.name);
    return content;
}

}  // namespace

bool Zip::Unpack(const fs::path& archive, const fs::path& folder) {
    try {
        const std::unique_ptr<zip_t, Releaser<zip_discard>> zip(
            zip_open(archive.c_str(), ZIP_RDONLY, nullptr));
        if (!zip) throw FileError("it is not a zip archive");

        // A link comes out as a plain file, so no later entry can pass through one.
        for (const zip_stat_t& entry : CheckedEntries(zip.get())) {
            const fs::path target = folder / entry.name;
            if (!Files::MakeFolder(target.parent_path())) return false;
            // An entry such as "images/" has no filename, so only its folder is made.
            if (target.has_filename() && !Files::Write(target, ContentOf(zip.get(), entry))) return false;
        }
        return true;
    } catch (const FileError& error) {
        Log::Warning("{} was not unpacked: {}", archive.native(), error.what());
        return false;
    }
}

}  // namespace gridlash
