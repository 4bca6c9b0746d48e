/*
 * Fetches a setting and returns it only when its length is exactly `DES::keySize`; a ContentError
 * from the lookup and a wrong length both end as a FatalError.
 */
#include "frame/profile/KeySetting.h"

#include "engine/storage/DES.h"
#include "platform/Settings.h"

namespace gridlash {

std::string KeySetting(const char* name) {
    try {
        std::string key = Settings::Get(name);
        if (key.size() == DES::keySize) return key;
    } catch (const ContentError& error) {
        throw FatalError("{}", error.what());
    }
    throw FatalError("the setting \"{}\" must have {} characters", name, DES::keySize);
}

}  // namespace gridlash
