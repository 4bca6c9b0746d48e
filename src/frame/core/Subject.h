#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Callback.h"

namespace gridlash::Observable {

/// An event channel that knows each listener once and calls them from the newest to the oldest.
template <class... Args>
class Subject {
public:
    void Register(Callback<Args...> observer) {
        if (!Has(observer)) _observers.push_back(std::move(observer));
    }

    void Unregister(const Callback<Args...>& observer) { std::erase(_observers, observer); }

    /// Who registers meanwhile waits for the next time; who unregisters meanwhile is not called.
    void Rise(Args... args) {
        std::erase_if(_observers, [](const auto& observer) { return !observer; });
        const std::vector atStart = _observers;
        for (auto observer = atStart.rbegin(); observer != atStart.rend(); ++observer) {
            if (Has(*observer)) (*observer)(args...);
        }
    }

private:
    bool Has(const Callback<Args...>& observer) const {
        return std::find(_observers.begin(), _observers.end(), observer) != _observers.end();
    }

    std::vector<Callback<Args...>> _observers;
};

}  // namespace gridlash::Observable
