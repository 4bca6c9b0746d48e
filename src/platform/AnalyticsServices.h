#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string_view>

#include "engine/core/Json.h"

// The three analytics services. On the desktop they write to the journal and send nothing.

/// Named events with parameters.
namespace gridlash::CustomEventAnalytics {

void Send(std::string_view name, Json::Members parameters);

}  // namespace gridlash::CustomEventAnalytics

/// Design events, and the player's progression through a hierarchy of levels.
namespace gridlash::DesignAnalytics {

enum class ProgressionStatus { Start, Complete, Fail };

void Initialize();
void SendDesignEvent(std::string_view name, std::optional<float> value = std::nullopt);
void SendProgressionEvent(ProgressionStatus status, std::string_view first, std::string_view second,
                          std::string_view third);

}  // namespace gridlash::DesignAnalytics

/// A social network that counts how often the game is opened.
namespace gridlash::SocialNetwork {

bool IsInitialized();
/// Completes in a later frame.
void Initialize(std::function<void()> onComplete);
void ActivateApp();

}  // namespace gridlash::SocialNetwork
