/*
 * Reads and writes small encrypted text files, all with the key from `KEY` and the path from
 * `GetPath`.
 */
#include "frame/profile/EncryptedFile.h"

#include "engine/storage/DES.h"
#include "engine/storage/Files.h"
#include "frame/profile/KeySetting.h"
#include "platform/Device.h"

namespace gridlash::EncryptedFile {

std::string KEY() {
    return KeySetting("progressKey");
}

std::filesystem::path GetPath(const std::string& fileName) {
    return Device::DataFolder() / DEEP_PATH / fileName;
}

bool FileExists(const std::string& fileName) {
    return Files::Exists(GetPath(fileName));
}

std::string ReadFile(const std::string& fileName) {
    const auto text = Files::Read(GetPath(fileName));
    return text ? DES::DecryptFromBase64(*text, KEY()) : "";
}

void WriteFile(const std::string& fileName, const std::string& content) {
    // The key is fetched while the closure is built, so a bad setting throws here and not later,
    // when the text is made.
    SavedFiles::Write(GetPath(fileName),
                      [content, key = KEY()] { return DES::EncryptToBase64(content, key); });
}

// The closure owns the record and the key, so the caller's data may change after the call.
SavedFiles::Content Encrypted(Json record, std::string key) {
    return [record = std::move(record), key = std::move(key)] {
        return DES::EncryptToBase64(record.Dump(), key);
    };
}

}  // namespace gridlash::EncryptedFile
