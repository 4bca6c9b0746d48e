#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Error.h"

namespace gridlash {

/// Another game runs on the data folder, and this one must leave it alone.
class FolderInUse : public FatalError {
public:
    using FatalError::FatalError;
};

/// The folder of the saved files: one game holds it for as long as it runs, so whatever a launch finds half
/// done there was left by a game that has ended. Several files change together in a step of their own.
namespace SaveFolder {

/// What came of taking a folder.
struct Claim {
    /// The lock is this game's: no other game reads or writes the folder until this one ends.
    bool owned = false;
    /// Why nothing may be saved into the folder in this run; empty when all is well.
    std::string refusal;
};

/// Locks the folder for this process until it ends, then completes every step that counts and clears every
/// one that does not. A FolderInUse when another game holds it. A lock that cannot be made or taken leaves
/// the folder untouched and unowned.
Claim Take(const std::filesystem::path& folder);

/// Lets go of the lock before the process ends, and goes on as before: for a test whose game stands aside
/// while another one runs on the folder.
void Release();

/// A file and its new content.
using FileContent = std::pair<std::filesystem::path, std::string>;

/// Writes files of one folder as one step: however the program ends, after the next `Take` they hold all
/// of their new contents or all of their old ones. What went wrong, or empty.
std::string WriteStep(const std::vector<FileContent>& files);

}  // namespace SaveFolder

}  // namespace gridlash
