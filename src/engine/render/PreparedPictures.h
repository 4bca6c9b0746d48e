#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/Tasks.h"

namespace gridlash {

/// The pictures and lines of text of what may or may not come, such as one of the ways a level can end. They
/// are noted while the scene loads, prepared once it is known to come, and let go of once it is known not
/// to, rather than held while the scene lasts.
class PreparedPictures {
public:
    /// Runs `rehearse`, noting what it asks Sprite::Prepare and Font::Prepare for instead of preparing it.
    void Note(const std::function<void()>& rehearse);

    /// Begins what was noted; the tasks that make it.
    TaskGroup Prepare() const;

    /// Forgets what was noted, prepared for the scene on the screen and not shown by it.
    void Forget() const;

    /// For those who prepare: the one that notes at the moment, if any.
    static PreparedPictures* Noting();

    /// `prepare` begins one texture or a few, and `forget` lets go of those not shown; `key` tells them from
    /// the rest.
    void Add(std::string key, std::function<TaskGroup()> prepare, std::function<void()> forget);

private:
    struct Job {
        std::function<TaskGroup()> prepare;
        std::function<void()> forget;
    };

    std::map<std::string, Job> jobs;
};

}  // namespace gridlash
