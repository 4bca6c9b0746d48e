/*
 * Turns analytics and social calls into journal lines, in which the word after the kind tells
 * custom, design and progression events apart. The only state is a flag for the social network,
 * false at first and set in a deferred step, so a caller that needs the network ready waits for
 * the completion callback, not for Initialize to return.
 */
#include "platform/AnalyticsServices.h"

#include "engine/core/Later.h"
#include "engine/core/Names.h"
#include "platform/Journal.h"

namespace gridlash {

namespace {

bool socialNetworkInitialized = false;

}  // namespace

void CustomEventAnalytics::Send(std::string_view name, Json::Members parameters) {
    Journal::Record("analytics", fmt::format("custom {} {}", name, Json(std::move(parameters)).Dump()));
}

void DesignAnalytics::Initialize() {
    Journal::Record("analytics", "initialize");
}

void DesignAnalytics::SendDesignEvent(std::string_view name, std::optional<float> value) {
    // The value brings its own leading space: "shop" with 2.5 gives "design shop 2.5", and without
    // a value just "design shop".
    Journal::Record("analytics", fmt::format("design {}{}", name, value ? fmt::format(" {}", *value) : ""));
}

void DesignAnalytics::SendProgressionEvent(ProgressionStatus status, std::string_view first,
                                           std::string_view second, std::string_view third) {
    Journal::Record("analytics",
                    fmt::format("progression {} {} {} {}", NameOf(status), first, second, third));
}

bool SocialNetwork::IsInitialized() {
    return socialNetworkInitialized;
}

void SocialNetwork::Initialize(std::function<void()> onComplete) {
    Journal::Record("social", "initialize");
    Later([onComplete = std::move(onComplete)] {
        // Set before the callback runs, so code inside onComplete already sees IsInitialized()
        // return true. The callback is called unchecked and must hold a function.
        socialNetworkInitialized = true;
        onComplete();
    });
}

void SocialNetwork::ActivateApp() {
    Journal::Record("social", "activate");
}

}  // namespace gridlash
