#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Callback.h"

namespace gridlash {

/// A multicast callback: calls its listeners from the oldest to the newest, duplicates included.
/// A listener added during a call waits for the next one; a listener removed during it is skipped.
template <class... Args>
class Signal {
public:
    void Add(Callback<Args...> listener) {
        std::erase_if(listeners, [](const auto& entry) { return !entry; });
        listeners.push_back(std::move(listener));
    }

    /// Takes out the newest equal listener.
    void Remove(const Callback<Args...>& listener) {
        const auto newest = std::find(listeners.rbegin(), listeners.rend(), listener);
        if (newest != listeners.rend()) listeners.erase(std::next(newest).base());
    }

    template <class Test>
    bool AnyListener(const Test& test) const {
        return std::ranges::any_of(listeners, test);
    }

    void operator()(Args... args) const {
        for (const auto& listener : std::vector(listeners)) {
            if (std::find(listeners.begin(), listeners.end(), listener) != listeners.end()) listener(args...);
        }
    }

private:
    std::vector<Callback<Args...>> listeners;
};

}  // namespace gridlash
