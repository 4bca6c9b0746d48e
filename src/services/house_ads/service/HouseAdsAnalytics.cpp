/*
 * Turns one advert event into a journal entry and a JSON post, taking the application id and
 * language from HouseAdsManager.
 */
#include "services/house_ads/service/HouseAdsAnalytics.h"

#include "platform/Journal.h"
#include "platform/Settings.h"
#include "services/consent/RODO.h"
#include "services/house_ads/HouseAdsManager.h"

namespace gridlash {

void HouseAdsAnalytics::SendEvent(int placementId, const std::string& adName,
                                  HouseAdsAnalyticsEvent actionEvent, float value) {
    constexpr int timeout = 5;
    // Stands before everything else, so without stored consent the event is not even written to
    // the journal.
    if (!RODO::IsConsentStored()) return;
    const HouseAdsManager& manager = *HouseAdsManager::instance();
    const Json event = Json::Members{{"app_id", manager.AppId()},
                                     {"language", manager.Language()},
                                     {"placement_id", placementId},
                                     {"ad_name", adName},
                                     {"event", std::string(NameOf(actionEvent))},
                                     {"value", value}};
    Journal::Record("house-ad", fmt::format("{} {}", NameOf(actionEvent), adName));
    // There is no receiver for the reply, so a failure is not noticed here and nothing is sent
    // again.
    HttpRequester::instance()->SendPostGetJsonRequest(nullptr, Settings::Get("houseAdsAnalyticsAddress"),
                                                      event.Dump(), timeout);
}

}  // namespace gridlash
