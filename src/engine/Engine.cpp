/*
 * Drives a frame in a fixed order: time, input and network answers first, then pointer events,
 * physics, routines, tweens, animation and layout. New components are started at several points in
 * between, so that those made by one stage are running before a later one. Scenes are swapped in
 * FinishFrame, after drawing, and not in the middle of an update.
 */
#include "engine/Engine.h"

#include "engine/EngineComponents.h"
#include "engine/core/Input.h"
#include "engine/core/Later.h"
#include "engine/core/Resources.h"
#include "engine/core/Tasks.h"
#include "engine/net/WebRequest.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"
#include "engine/storage/SavedFiles.h"
#include "engine/ui/LayoutRule.h"

namespace gridlash {

Engine::Engine(std::vector<std::filesystem::path> assetFolders) : physics(std::make_unique<PhysicsWorld>()) {
    Resources::SetFolders(std::move(assetFolders));
    Layers::Load();
    RegisterEngineComponents();
}

Engine::~Engine() {
    // What was asked for in the last frame, while those who asked still exist.
    SavedFiles::Flush();
    // Actions, routines and tweens go before the scene, as they may refer to its objects.
    DropPendingActions();
    RunningRoutine::DropAll();
    Tweens::DropAll();
    Scene::Abandon();
}

void Engine::Update(double realSeconds) {
    Time::Advance(realSeconds);
    Input::BeginFrame();
    SavedFiles::BeginFrame();
    WebRequest::PollAll();
    RunDueActions();
    Scene::StartNewComponents();
    pointerRouter.Route();
    Scene::StartNewComponents();

    RunPhysicsSteps();

    Scene::Run(Phase::Frame);
    Tasks::RunQueued();
    RunningRoutine::ResumeForFrame();
    Scene::StartNewComponents();
    Tweens::Advance();
    Scene::Run(Phase::Animate);
    // The remainder as a share of a step: with steps of 0.02 s and 0.05 s to simulate, two steps
    // run, 0.01 s stays, and this passes 0.5.
    physics->Interpolate(static_cast<float>(unsimulatedTime / Time::PhysicsStep()));
    Scene::Run(Phase::LateFrame);

    Scene::DestroyDoomed();
    Scene::StartNewComponents();
    LayoutRule::ApplyAll();
    SavedFiles::EndFrame();
}

void Engine::RunPhysicsSteps() {
    unsimulatedTime += Time::Delta();
    // A short frame may run no step and a long one several; what is left is less than one step and
    // carries over.
    while (unsimulatedTime >= Time::PhysicsStep()) {
        unsimulatedTime -= Time::PhysicsStep();
        RunningRoutine::BeginPhysicsStep();
        Scene::Run(Phase::PhysicsStep);
        physics->Step(Time::PhysicsStep());
        RunningRoutine::ResumeForPhysicsStep();
    }
}

void Engine::FinishFrame() {
    if (!Scene::HasLoadRequest()) return;
    Scene::Unload();
    physics->Restart();
    // The remainder belongs to the scene that was just unloaded.
    unsimulatedTime = 0;
    Scene::LoadRequested();
    LayoutRule::ApplyAll();
}

}  // namespace gridlash
