#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/ui/PointerRouter.h"

namespace gridlash {

class PhysicsWorld;

/// Brings the engine's parts up and down, and knows the order of a frame. There is one at a time.
class Engine {
public:
    explicit Engine(std::vector<std::filesystem::path> assetFolders);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    /// Everything of a frame that comes before drawing.
    void Update(double realSeconds);

    /// Everything that comes after it: a scene load, if one was asked for.
    void FinishFrame();

private:
    void RunPhysicsSteps();

    std::unique_ptr<PhysicsWorld> physics;
    PointerRouter pointerRouter;

    /// Game time that has passed and is not simulated yet.
    double unsimulatedTime = 0;
};

}  // namespace gridlash
