/*
 * Writes one journal entry when started, and does nothing else.
 */
#include "platform/SecondAdvertSdk.h"

#include "platform/Journal.h"

namespace gridlash {

void SecondAdvertSdk::Initialize() {
    Journal::Record("second-advert-sdk", "initialize");
}

}  // namespace gridlash
