/*
 * Keeps actions in a list with the time each falls due, and runs or requeues them on each pass.
 */
#include "engine/core/Later.h"

#include <utility>
#include <vector>

#include "engine/core/Time.h"

namespace gridlash {
namespace {

struct PendingAction {
    std::function<void()> action;
    double due;
};

std::vector<PendingAction> pending;

}  // namespace

void Later(std::function<void()> action, double realSeconds) {
    pending.push_back({std::move(action), Time::RealNow() + realSeconds});
}

void RunDueActions() {
    // The list is emptied first, so an action may call Later without disturbing this loop; what it
    // adds waits for the next pass.
    for (PendingAction& entry : std::exchange(pending, {})) {
        if (entry.due <= Time::RealNow()) {
            entry.action();
        } else {
            pending.push_back(std::move(entry));
        }
    }
}

void DropPendingActions() {
    pending.clear();
}

}  // namespace gridlash
