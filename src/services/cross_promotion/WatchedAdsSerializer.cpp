/*
 * Keeps the names of clicked adverts in memory and, as JSON, in a file that is read on creation
 * and rewritten whole after each addition.
 */
#include "services/cross_promotion/WatchedAdsSerializer.h"

#include <algorithm>

#include "engine/core/TryParseRecord.h"
#include "engine/storage/SavedFiles.h"
#include "platform/Device.h"

namespace gridlash {

void WatchedAdsSerializer::Describe(Type<WatchedAdsSerializer>& type) {
    type.State("visitedAds", &WatchedAdsSerializer::visitedAds);
    type.State("savePath", &WatchedAdsSerializer::savePath);
    type.Operation("AddSeenAd", &WatchedAdsSerializer::AddSeenAd);
}

void WatchedAdsSerializer::OnCreate() {
    // The path must be set before LoadSeenAds, which reads from it.
    savePath = Device::DataFolder().native() + "/seenads.dat";
    LoadSeenAds();
}

bool WatchedAdsSerializer::WasAdVisited(const std::string& adName) const {
    return std::ranges::count(visitedAds.listOfVisitedAds, adName) > 0;
}

void WatchedAdsSerializer::AddSeenAd(const std::string& adName) {
    // A name may be added twice without effect on WasAdVisited, which only asks whether the count
    // is above zero.
    visitedAds.listOfVisitedAds.push_back(adName);
    SaveSeenAds();
}

void WatchedAdsSerializer::LoadSeenAds() {
    visitedAds = TryParseRecord<VisitedAds>(SavedFiles::ReadOrEmpty(savePath)).value_or(VisitedAds());
}

void WatchedAdsSerializer::SaveSeenAds() const {
    SavedFiles::WriteOwn(savePath, ToJson(visitedAds).Dump());
}

}  // namespace gridlash
