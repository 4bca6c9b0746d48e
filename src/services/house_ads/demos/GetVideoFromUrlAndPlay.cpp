/*
 * Downloads the sample video into the data folder when the component starts, then plays it into
 * the render texture of the RenderTextureGUI it requires.
 */
#include "services/house_ads/demos/GetVideoFromUrlAndPlay.h"

#include "engine/net/Address.h"
#include "engine/video/VideoPlayer.h"
#include "platform/Device.h"
#include "platform/Settings.h"
#include "services/house_ads/demos/DemoDownload.h"
#include "services/house_ads/views/RenderTextureGUI.h"

namespace gridlash {

void GetVideoFromUrlAndPlay::Describe(Type<GetVideoFromUrlAndPlay>& type) {
    type.Needs<RenderTextureGUI>();
    type.Needs<VideoPlayer>();
}

Routine GetVideoFromUrlAndPlay::DownloadAndPlay() {
    const RenderTexture renderTexture = Require<RenderTextureGUI>().GetRenderTexture();
    const std::string address = Settings::Get("sampleVideoAddress");
    const std::filesystem::path file = Device::DataFolder() / "video.mp4";
    // Lives in this routine's own frame, so the reference handed to DemoDownload stays valid while
    // both are suspended. A failed download leaves it false and nothing plays.
    bool saved = false;
    co_await DemoDownload<RealSeconds>(address, file, saved);
    if (saved) Require<VideoPlayer>().Play(Address::OfFile(file), renderTexture);
}

}  // namespace gridlash
