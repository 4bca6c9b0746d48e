#pragma once

#include <functional>

namespace gridlash {

/// Runs `action` at the start of a later frame, once `realSeconds` have passed. This is how services
/// outside the scene answer; pass a Callback to have the answer dropped when its owner is gone.
void Later(std::function<void()> action, double realSeconds = 0);

/// Called by the engine.
void RunDueActions();
void DropPendingActions();

}  // namespace gridlash
