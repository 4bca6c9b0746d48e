#pragma once

#include <string>

#include "app/Options.h"
#include "engine/Engine.h"

namespace gridlash {

/// The game, put together: engine, platform and components. Whoever owns it supplies the frames.
class App {
public:
    enum class Surroundings { Real, Simulated };

    App(const Options& options, Surroundings surroundings);

    /// A frame is Update, then drawing if anyone is looking, then FinishFrame.
    void Update(double realSeconds);
    void FinishFrame();

    /// The launch scene has given way, and so has the main menu if another scene was asked for.
    bool IsLaunchOver() const;

private:
    Engine engine;
    std::string sceneAfterLaunch;
};

}  // namespace gridlash
