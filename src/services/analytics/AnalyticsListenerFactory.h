#pragma once

#include <memory>

#include "services/analytics/IAnalyticsListener.h"

namespace gridlash {
inline namespace CustomAnalytics {

/// Decides which analytics services hear the game's events, and in what order.
namespace AnalyticsListenerFactory {

std::unique_ptr<IAnalyticsListener> Create();

}  // namespace AnalyticsListenerFactory
}  // namespace CustomAnalytics
}  // namespace gridlash
