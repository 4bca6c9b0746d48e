/*
 * Holds one advert's identity and link and sends its analytics events, timed from a single shared
 * start. ReportView sets that start for closing and clicking; LeaveThroughLink moves it to the
 * moment of leaving, so ReportReturn measures the absence.
 */
#include "services/house_ads/views/HouseAdView.h"

#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "services/http/ServerLink.h"

namespace gridlash {

using enum HouseAdsAnalyticsEvent;

std::string HouseAdView::ButtonTextOf(const HouseAdDTO& advert) {
    constexpr std::size_t maxBytes = 120;
    // Cut first, then altered: "<size=40>Go" becomes "< size=40>Go", and the added space may take
    // the result past 120 bytes.
    return Replaced(advert.adButtonText.substr(0, maxBytes), "<size=", "< size=");
}

void HouseAdView::TakeAdvert(const HouseAdDTO& advert) {
    placementId = advert.placementId;
    adURL = advert.adURL;
    adType = advert.adType;
    adName = advert.adName;
}

void HouseAdView::ReportView() {
    analyticsStartTime = Time::RealNow();
    Send(View);
}

void HouseAdView::ReportClose() const {
    Send(Close);
    Send(TimeToClose, SecondsSinceStart());
}

bool HouseAdView::OpenLink() const {
    if (!OpenServerLink(adURL)) return false;
    Send(Click);
    Send(TimeToClick, SecondsSinceStart());
    return true;
}

void HouseAdView::LeaveThroughLink() {
    if (!OpenLink()) return;
    adHasBeenClicked = true;
    // Restarted only after OpenLink has sent TimeToClick, which still needs the old start.
    analyticsStartTime = Time::RealNow();
}

bool HouseAdView::ReportReturn() {
    // Clears the flag as it reads it, so one departure gives one report.
    if (!std::exchange(adHasBeenClicked, false)) return false;
    Send(TimeOutsideAppAfterClick, SecondsSinceStart());
    return true;
}

void HouseAdView::Send(HouseAdsAnalyticsEvent event, float value) const {
    HouseAdsAnalytics::SendEvent(placementId, adName, event, value);
}

float HouseAdView::SecondsSinceStart() const {
    return static_cast<float>(Time::RealNow() - analyticsStartTime);
}

}  // namespace gridlash
