/*
 * Brings the game up in a fixed order, then passes each frame to the engine. A scene named in the
 * options waits until the launch scene is no longer the active one.
 */
#include "app/App.h"

#include "app/ComponentList.h"
#include "engine/core/Screen.h"
#include "engine/scene/Scene.h"
#include "platform/Device.h"
#include "platform/Settings.h"

namespace gridlash {
namespace {

constexpr std::string_view launchScene = "Launch";

std::vector<std::filesystem::path> AssetFolders(const Options& options) {
    std::vector<std::filesystem::path> folders = options.extraAssets;
    folders.push_back(options.assets.empty() ? Device::AssetsFolder() : options.assets);
    return folders;
}

}  // namespace

App::App(const Options& options, Surroundings surroundings)
    : engine(AssetFolders(options)), sceneAfterLaunch(options.scene) {
    Settings::Load(options.settings);
    Device::Start({surroundings == Surroundings::Simulated, options.dataFolder, options.language});
    if (options.size) Screen::Resize(*options.size);
    // Must precede the first Scene::Load, which needs the components known. Settings::Load must
    // have run by then too, as it supplies firstScene.
    RegisterGameComponents();
    Scene::Load(Settings::Get("firstScene"));
    engine.FinishFrame();
}

void App::Update(double realSeconds) {
    engine.Update(realSeconds);
}

void App::FinishFrame() {
    if (!sceneAfterLaunch.empty() && Scene::ActiveName() != launchScene) {
        // The exchange empties the name while handing it over, so the scene is loaded once and
        // IsLaunchOver can turn true.
        Scene::Load(std::exchange(sceneAfterLaunch, {}));
    }
    engine.FinishFrame();
}

bool App::IsLaunchOver() const {
    return Scene::ActiveName() != launchScene && sceneAfterLaunch.empty();
}

}  // namespace gridlash
