#pragma once

#include <memory>

#include "services/analytics/IAnalyticsListener.h"

/// Decides which analytics services hear the game's events, and in what order.
namespace gridlash::inline CustomAnalytics::AnalyticsListenerFactory {

std::unique_ptr<IAnalyticsListener> Create();

}  // namespace CustomAnalytics
}  // namespace gridlash::AnalyticsListenerFactory
