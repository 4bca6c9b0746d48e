/*
 * Builds the listener that the game's events go to: a composite that owns the real ones. The order
 * of the AddListener calls is the order in which they hear each event.
 */
#include "services/analytics/AnalyticsListenerFactory.h"

#include "services/analytics/AnalyticsListenersCompact.h"
#include "services/analytics/DesignEventAnalyticsListener.h"
#include "services/analytics/EngineAnalyticsListener.h"

namespace gridlash {
inline namespace CustomAnalytics {

std::unique_ptr<IAnalyticsListener> AnalyticsListenerFactory::Create() {
    auto listeners = std::make_unique<AnalyticsListenersCompact>();
    listeners->AddListener(std::make_unique<EngineAnalyticsListener>());
    listeners->AddListener(std::make_unique<DesignEventAnalyticsListener>());
    return listeners;
}

}  // namespace CustomAnalytics
}  // namespace gridlash
