#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace gridlash {

struct VisitedAds {
    static void Describe(Type<VisitedAds>& type) {
        type.Field("listOfVisitedAds", &VisitedAds::listOfVisitedAds);
    }

    std::vector<std::string> listOfVisitedAds;
};

/// Remembers which cross-promotion adverts were clicked, so that they are not shown again.
class WatchedAdsSerializer : public Component {
public:
    static void Describe(Type<WatchedAdsSerializer>& type);

    bool WasAdVisited(const std::string& adName) const;
    void AddSeenAd(const std::string& adName);

    /// A file that is missing or makes no sense counts as empty.
    void LoadSeenAds();
    void SaveSeenAds() const;

private:
    void OnCreate() override;

    VisitedAds visitedAds;
    std::string savePath;
};

}  // namespace gridlash
