/*
 * Decides from the profile's consent flag whether to start the adverts or open the question panel.
 */
#include "services/consent/RODO.h"

#include "engine/scene/Template.h"
#include "frame/core/Globals.h"
#include "frame/profile/UserPreferences.h"

namespace gridlash {

void RODO::TryOpenRODOPanel() {
    if (Profile().RODOAccepted) {
        Globals::instance()->OnRodoAccepted();
    } else {
        Template("RODO_Info").Create();
    }
}

bool RODO::IsConsentStored() {
    const UserPreferences* preferences = UserPreferences::instance();
    // Missing preferences count as no consent.
    return preferences && preferences->playerData.RODOAccepted;
}

}  // namespace gridlash
