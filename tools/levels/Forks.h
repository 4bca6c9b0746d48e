#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Type.h"

/// Runs jobs in copies of this process. Each starts from the game exactly as it stands and leaves it
/// untouched, which is how a level is tried many ways without ever being reloaded.
namespace gridlash::Forks {

struct Result {
    /// Otherwise it threw or crashed, and `text` says how.
    bool finished = false;
    std::string text;
};

/// The results come in the order of the jobs; `onResult` hears of each as soon as it is its turn.
std::vector<Result> Run(int count, int atOnce, const std::function<std::string(int)>& job,
                        const std::function<void(int, const Result&)>& onResult = {});

/// For jobs that answer with a record. One that does not finish is an error here too.
template <class Job, class Answer = std::invoke_result_t<Job, int>>
std::vector<Answer> Map(int count, int atOnce, const Job& job) {
    std::vector<Answer> answers;
    for (const Result& result : Run(count, atOnce, [&](int index) { return ToJson(job(index)).Dump(); })) {
        if (!result.finished) throw std::runtime_error(result.text);
        answers.push_back(ParseRecord<Answer>(result.text));
    }
    return answers;
}

template <class Job>
auto Once(const Job& job) {
    return Map(1, 1, [&](int) { return job(); }).front();
}

}  // namespace gridlash::Forks
