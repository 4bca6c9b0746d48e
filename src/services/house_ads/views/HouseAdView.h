#pragma once

#include <string>

#include "engine/core/Type.h"
#include "services/house_ads/HouseAdDTO.h"
#include "services/house_ads/service/HouseAdsAnalytics.h"

namespace gridlash {
inline namespace OrvendelAdsManager {

/// What all views of a house advert share: which advert it is, its link, and the reports about it.
class HouseAdView {
protected:
    template <class View>
    static void DescribeAdvert(Type<View>& type) {
        type.State("placementId", &HouseAdView::placementId);
        type.State("adURL", &HouseAdView::adURL);
        type.State("adType", &HouseAdView::adType);
        type.State("adName", &HouseAdView::adName);
        type.State("adHasBeenClicked", &HouseAdView::adHasBeenClicked);
        type.State("analyticsStartTime", &HouseAdView::analyticsStartTime);
    }

    /// The server's text, cut short and with any markup disarmed.
    static std::string ButtonTextOf(const HouseAdDTO& advert);

    void TakeAdvert(const HouseAdDTO& advert);
    void ReportView();
    void ReportClose() const;

    /// Opens the link and reports the click. False when there is no link that may be opened.
    bool OpenLink() const;

    /// OpenLink for a view that wants to know how long the player stays away.
    void LeaveThroughLink();

    /// Reports that time, once. False when the player had not left through the link.
    bool ReportReturn();

    AdType adType{};

private:
    void Send(HouseAdsAnalyticsEvent event, float value = 1) const;
    float SecondsSinceStart() const;

    int placementId = 0;
    std::string adURL;
    std::string adName;
    bool adHasBeenClicked = false;
    /// In seconds of real time.
    double analyticsStartTime = 0;
};

}  // namespace OrvendelAdsManager
}  // namespace gridlash
