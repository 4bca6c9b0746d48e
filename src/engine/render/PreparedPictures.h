#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Tasks.h"

namespace gridlash {

/// When what is rehearsed wants a picture: in the first frame that shows it, or only once the picture has
/// come into view, as what a list holds beyond its mask does.
enum class Wanted { AtOnce, Later };

/// The pictures and lines of text of what may or may not come, such as one of the ways a level can end. They
/// are noted while the scene loads, prepared once it is known to come, and let go of once it is known not
/// to, rather than held while the scene lasts.
class PreparedPictures {
public:
    PreparedPictures() = default;
    // The order noted points into the jobs, which a move takes along and a copy would not.
    PreparedPictures(const PreparedPictures&) = delete;
    PreparedPictures& operator=(const PreparedPictures&) = delete;
    PreparedPictures(PreparedPictures&&) noexcept = default;
    PreparedPictures& operator=(PreparedPictures&&) noexcept = default;

    /// Runs `rehearse`, noting what it asks Sprite::Prepare and Font::Prepare for instead of preparing it.
    void Note(const std::function<void()>& rehearse);

    /// Begins what was noted; the tasks that make what is wanted at once.
    TaskGroup Prepare() const;

    /// Begins what was noted as wanted at once for what may come next, in the order noted: behind whatever
    /// the frames need, and only as far as the pictures' budget for what may come allows, so it is called
    /// again as room comes. What the scene prepares or shows of it meanwhile is its own.
    void PrepareAhead() const;

    /// What PrepareAhead began and the scene has not claimed since is kept no longer: what is made of it
    /// goes first once the pictures are beyond their budget, and what is not is dropped.
    void DropAhead() const;

    /// Forgets what was noted, prepared for the scene on the screen and not shown by it.
    void Forget() const;

    /// What was noted can no longer be shown, shown or not: it is kept no longer for the scene or for having
    /// been shown lately, and goes first once the pictures are beyond their budget. What shows it again, or
    /// prepares it again, keeps it.
    void LetGo() const;
    /// Lets go as LetGo does of what `next` has not noted; what both have noted is left as it is.
    void LetGoOfAllBut(const PreparedPictures& next) const;

    /// What a job lets go of.
    enum class Release { Unshown, All, Ahead };

    /// For those who prepare: the one that notes at the moment, if any.
    static PreparedPictures* Noting();

    /// `prepare` begins one texture or a few, `ahead` or for the scene, and `release` lets go of them; `key`
    /// tells them from the rest. What is noted both at once and later is wanted at once.
    void Add(std::string key, Wanted wanted, std::function<TaskGroup(bool ahead)> prepare,
             std::function<void(Release)> release);

private:
    struct Job {
        Wanted wanted;
        std::function<TaskGroup(bool ahead)> prepare;
        std::function<void(Release)> release;
    };

    std::map<std::string, Job> jobs;
    /// The jobs in the order noted.
    std::vector<const Job*> noted;
};

}  // namespace gridlash
