#pragma once

#include "engine/scene/Component.h"

namespace gridlash {
inline namespace OrvendelAdsManager {

/// A trial of the video player: downloads the sample video of the settings and plays it on its object.
class GetVideoFromUrlAndPlay : public Component {
public:
    static void Describe(Type<GetVideoFromUrlAndPlay>& type);

private:
    void OnStart() override { StartRoutine(DownloadAndPlay()); }
    Routine DownloadAndPlay();
};

}  // namespace OrvendelAdsManager
}  // namespace gridlash
