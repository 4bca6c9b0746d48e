#pragma once

#include <string>

namespace gridlash {
inline namespace OrvendelAdsManager {

enum class HouseAdsAnalyticsEvent { View, Click, Close, TimeToClick, TimeToClose, TimeOutsideAppAfterClick };

namespace HouseAdsAnalytics {

/// Sent once, whatever becomes of it.
void SendEvent(int placementId, const std::string& adName, HouseAdsAnalyticsEvent actionEvent, float value);

}  // namespace HouseAdsAnalytics

}  // namespace OrvendelAdsManager
}  // namespace gridlash
