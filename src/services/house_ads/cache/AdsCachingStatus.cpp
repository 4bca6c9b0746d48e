#include "services/house_ads/cache/AdsCachingStatus.h"

#include "engine/storage/Files.h"
#include "engine/storage/IniFile.h"

namespace gridlash {

AdsCachingStatus::AdsCachingStatus(const std::string& placementFolder)
    : path(placementFolder + "status.ini") {
    if (Files::Exists(placementFolder) && !Exists()) CreateAndInitializeStatusFile();
}

int AdsCachingStatus::ReadKey(std::string_view key) const {
    return IniFile(Files::ReadOrEmpty(path)).ReadInt(section, key);
}

std::string AdsCachingStatus::ReadStringKey(std::string_view key) const {
    return IniFile(Files::ReadOrEmpty(path)).ReadString(section, key);
}

bool AdsCachingStatus::WriteKey(std::string_view key, int value) {
    return WriteKey(key, std::to_string(value));
}

bool AdsCachingStatus::WriteKey(std::string_view key, std::string_view value) {
    IniFile file;
    if (!file.Open(path)) return false;
    file.Write(section, key, value);
    return file.Close();
}

bool AdsCachingStatus::Exists() const {
    return Files::Exists(path);
}

void AdsCachingStatus::CreateAndInitializeStatusFile() {
    IniFile file;
    if (!file.Open(path)) return;
    for (const char* key : {isTmpReadyKey, isAdCachedKey, cachedAdTypeKey}) file.Write(section, key, 0);
    for (const char* key : {adUrlKey, buttonTextKey, adNameKey}) file.Write(section, key, "");
}

}  // namespace gridlash
