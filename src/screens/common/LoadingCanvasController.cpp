/*
 * Covers the screen with an overlay, waits briefly, loads the next scene, and hides the overlay
 * when the active scene changes. One overlay serves every load: hiding only disables its canvas,
 * so a later request can find it again.
 */
#include "screens/common/LoadingCanvasController.h"

#include <iostream>

#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "frame/audio/AudioController.h"

namespace gridlash {
namespace {

constexpr auto overlayPath = "Prefabs/UI/LoadingCanvas";
constexpr float coverSeconds = 0.1f;

}  // namespace

void LoadingCanvasController::Describe(Type<LoadingCanvasController>& type) {
    type.Needs<Canvas>();
    type.State("sceneName", &LoadingCanvasController::sceneName);
}

void LoadingCanvasController::LoadScene(std::string sceneName) {
    auto* overlay = Scene::Find<LoadingCanvasController>();
    if (!overlay) {
        const Template stored(overlayPath);
        // With no overlay template stored, the scene is loaded directly, with no cover and no
        // wait.
        if (!stored.Exists()) return Scene::Load(std::move(sceneName));
        overlay = &stored.Create<LoadingCanvasController>();
    }
    overlay->canvas->SetEnabled(true);
    overlay->sceneName = std::move(sceneName);
    // A second request replaces one that is still waiting, so that only one scene is loaded.
    overlay->StopAllRoutines();
    // The name has to be stored by now, since the routine reads it from the member after its wait.
    overlay->StartRoutine(overlay->LoadOnceCovered());
}

void LoadingCanvasController::OnCreate() {
    canvas = &Require<Canvas>();
    Scene::ActiveSceneChanged.Add({this, &LoadingCanvasController::Hide});
    Owner().KeepAcrossScenes();
    // Heard once for each overlay created, not for each load.
    AudioController::instance()->Play("snd_splashscreen");
}

Routine LoadingCanvasController::LoadOnceCovered() {
    // Gives the canvas just enabled time to be drawn before the load begins.
    co_await Seconds(coverSeconds);
    Scene::Load(sceneName);
    std::cout << sceneName;
    OnSceneChange(sceneName);
}

void LoadingCanvasController::Hide(const std::string&) {
    canvas->SetEnabled(false);
}

}  // namespace gridlash
