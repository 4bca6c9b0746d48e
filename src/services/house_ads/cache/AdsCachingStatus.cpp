/*
 * Reads and changes a placement's status file one key at a time. Each write takes the current text
 * from SavedFiles, changes one key and queues the whole text again, so setters called in a row
 * build on one another.
 */
#include "services/house_ads/cache/AdsCachingStatus.h"

#include "engine/storage/Files.h"
#include "engine/storage/IniFile.h"
#include "engine/storage/SavedFiles.h"

namespace gridlash {

AdsCachingStatus::AdsCachingStatus(const std::string& placementFolder)
    : path(placementFolder + "status.ini") {
    // Without the folder no file is made, so asking about a placement that was never cached leaves
    // nothing behind.
    if (Files::Exists(placementFolder) && !Exists()) CreateAndInitializeStatusFile();
}

int AdsCachingStatus::ReadKey(std::string_view key) const {
    return IniFile(SavedFiles::ReadOrEmpty(path)).ReadInt(section, key);
}

std::string AdsCachingStatus::ReadStringKey(std::string_view key) const {
    return IniFile(SavedFiles::ReadOrEmpty(path)).ReadString(section, key);
}

void AdsCachingStatus::WriteKey(std::string_view key, int value) {
    WriteKey(key, std::to_string(value));
}

void AdsCachingStatus::WriteKey(std::string_view key, std::string_view value) {
    IniFile file(SavedFiles::ReadOrEmpty(path));
    file.Write(section, key, value);
    SavedFiles::WriteOwn(path, file.Text());
}

bool AdsCachingStatus::Exists() const {
    return SavedFiles::Exists(path);
}

void AdsCachingStatus::CreateAndInitializeStatusFile() {
    IniFile file("");
    // Both flags start at 0, so a new file means that there is no advert.
    for (const char* key : {isTmpReadyKey, isAdCachedKey, cachedAdTypeKey}) file.Write(section, key, 0);
    for (const char* key : {adUrlKey, buttonTextKey, adNameKey}) file.Write(section, key, "");
    SavedFiles::WriteOwn(path, file.Text());
}

}  // namespace gridlash
