#include "engine/Engine.h"

#include "engine/EngineComponents.h"
#include "engine/core/Input.h"
#include "engine/core/Later.h"
#include "engine/core/Resources.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"

namespace gridlash {

Engine::Engine(std::vector<std::filesystem::path> assetFolders) {
    Resources::SetFolders(std::move(assetFolders));
    Layers::Load();
    RegisterEngineComponents();
}

Engine::~Engine() {
    DropPendingActions();
    RunningRoutine::DropAll();
    Tweens::DropAll();
    Scene::Abandon();
}

void Engine::Update(double realSeconds) {
    Time::Advance(realSeconds);
    Input::BeginFrame();
    RunDueActions();
    Scene::StartNewComponents();

    RunPhysicsSteps();

    Scene::Run(Phase::Frame);
    RunningRoutine::ResumeForFrame();
    Scene::StartNewComponents();
    Tweens::Advance();
    Scene::Run(Phase::Animate);
    Scene::Run(Phase::LateFrame);

    Scene::DestroyDoomed();
    Scene::StartNewComponents();
}

void Engine::RunPhysicsSteps() {
    unsimulatedTime += Time::Delta();
    while (unsimulatedTime >= Time::PhysicsStep()) {
        unsimulatedTime -= Time::PhysicsStep();
        RunningRoutine::BeginPhysicsStep();
        Scene::Run(Phase::PhysicsStep);
        RunningRoutine::ResumeForPhysicsStep();
    }
}

void Engine::FinishFrame() {
    if (!Scene::HasLoadRequest()) return;
    Scene::Unload();
    unsimulatedTime = 0;
    Scene::LoadRequested();
}

}  // namespace gridlash
