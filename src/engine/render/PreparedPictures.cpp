/*
 * Collects jobs that begin or release textures, each under a string key, and runs them later as a
 * group. While Note runs its callback, Noting hands the collecting instance to the code that would
 * prepare a picture, and Add files the job there. The other methods walk what was filed and leave
 * it in place.
 */
#include "engine/render/PreparedPictures.h"

#include <ranges>
#include <utility>

namespace gridlash {
namespace {

PreparedPictures* noting = nullptr;

}  // namespace

void PreparedPictures::Note(const std::function<void()>& rehearse) {
    PreparedPictures* const outer = std::exchange(noting, this);
    try {
        // Calls may nest: the inner instance collects until it returns or throws, then the outer
        // one resumes.
        rehearse();
    } catch (...) {
        noting = outer;
        throw;
    }
    noting = outer;
}

TaskGroup PreparedPictures::Prepare() const {
    TaskGroup begun;
    for (const Job& job : jobs | std::views::values) {
        TaskGroup prepared = job.prepare(false);
        // Jobs wanted later are begun too; only their tasks stay out of the group.
        if (job.wanted == Wanted::AtOnce) begun.Add(prepared);
    }
    return begun;
}

void PreparedPictures::PrepareAhead() const {
    for (const Job* job : noted) {
        if (job->wanted == Wanted::AtOnce) job->prepare(true);
    }
}

void PreparedPictures::DropAhead() const {
    for (const Job& job : jobs | std::views::values) job.release(Release::Ahead);
}

void PreparedPictures::Forget() const {
    for (const Job& job : jobs | std::views::values) job.release(Release::Unshown);
}

void PreparedPictures::LetGo() const {
    for (const Job& job : jobs | std::views::values) job.release(Release::All);
}

void PreparedPictures::LetGoOfAllBut(const PreparedPictures& next) const {
    for (const auto& [key, job] : jobs) {
        if (!next.jobs.contains(key)) job.release(Release::All);
    }
}

PreparedPictures* PreparedPictures::Noting() {
    return noting;
}

void PreparedPictures::Add(std::string key, Wanted wanted, std::function<TaskGroup(bool ahead)> prepare,
                           std::function<void(Release)> release) {
    const auto [added, isNew] =
        jobs.try_emplace(std::move(key), Job{wanted, std::move(prepare), std::move(release)});
    // Map nodes never move, so this pointer survives later insertions.
    if (isNew) noted.push_back(&added->second);
    // A repeated key keeps its first functions and position; Later followed by AtOnce becomes
    // AtOnce, never the reverse.
    if (wanted == Wanted::AtOnce) added->second.wanted = Wanted::AtOnce;
}

}  // namespace gridlash
