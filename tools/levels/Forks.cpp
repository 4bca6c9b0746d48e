/*
 * Forks a child process per job and brings back a string from it through a file in memory that
 * both share. Run keeps up to `atOnce` children going, and Work is the whole life of a child,
 * ending in _exit. When one ends, Collect reads its file and exit status, and the result is held
 * back until those of lower index are out.
 */
#include "levels/Forks.h"

#include <cstdio>
#include <map>
#include <memory>

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/Device.h"

namespace gridlash::Forks {
namespace {

using File = std::unique_ptr<std::FILE, decltype(&std::fclose)>;

struct Child {
    int index;
    /// A file in memory that the child leaves its answer in.
    File answer;
};

[[noreturn]] void Work(const std::function<std::string(int)>& job, int index, std::FILE& answer) {
    // The copies save as the game always does, each into a folder of its own.
    const std::filesystem::path folder = Device::DataFolder() / std::to_string(getpid());
    Result result;
    try {
        Device::Start({.simulated = true, .dataFolder = folder, .language = "en"});
        result = {true, job(index)};
    } catch (const std::exception& error) {
        result.text = error.what();
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    std::fwrite(result.text.data(), 1, result.text.size(), &answer);
    // _exit flushes no stdio buffers, so without this the answer would be lost.
    std::fflush(nullptr);
    _exit(result.finished ? 0 : 1);
}

Result Collect(std::FILE& answer, int status) {
    if (!WIFEXITED(status)) return {false, fmt::format("crashed with signal {}", WTERMSIG(status))};
    std::fseek(&answer, 0, SEEK_END);
    std::string text(static_cast<std::size_t>(std::ftell(&answer)), '\0');
    std::rewind(&answer);
    text.resize(std::fread(text.data(), 1, text.size(), &answer));
    return {WEXITSTATUS(status) == 0, text};
}

}  // namespace

std::vector<Result> Run(int count, int atOnce, const std::function<std::string(int)>& job,
                        const std::function<void(int, const Result&)>& onResult) {
    std::map<pid_t, Child> children;
    std::map<int, Result> early;
    std::vector<Result> results;
    for (int next = 0; next < count || !children.empty();) {
        if (next < count && std::ssize(children) < atOnce) {
            File answer(fdopen(memfd_create("answer", 0), "w+"), std::fclose);
            // Text still buffered here would be copied into the child and written a second time by
            // its own flush.
            std::fflush(nullptr);
            const pid_t child = answer ? fork() : -1;
            if (child < 0) throw FatalError("cannot start another process");
            if (child == 0) Work(job, next, *answer);
            children.emplace(child, Child{next++, std::move(answer)});
            continue;
        }
        int status = 0;
        const auto ended = children.extract(wait(&status));
        // A process that is not in `children`, or a failed wait, gives an empty node, and the loop
        // goes on.
        if (!ended) continue;
        early[ended.mapped().index] = Collect(*ended.mapped().answer, status);
        // If job 2 ends first it stays in `early`; once 0 and then 1 are in, 1 and 2 go out
        // together.
        while (auto due = early.extract(static_cast<int>(results.size()))) {
            results.push_back(std::move(due.mapped()));
            if (onResult) onResult(due.key(), results.back());
        }
    }
    return results;
}

}  // namespace gridlash::Forks
