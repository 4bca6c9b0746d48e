#pragma once

#include <string>

#include "engine/net/Address.h"
#include "platform/Device.h"

namespace gridlash {

/// Opens a link that came from a server, if it leads to the web or to a store. Any other kind could start
/// a program or show a file of the player's.
inline bool OpenServerLink(const std::string& link) {
    const bool allowed = Address::IsWeb(link) || Address::IsStoreLink(link);
    if (allowed) Device::OpenUrl(link);
    return allowed;
}

}  // namespace gridlash
