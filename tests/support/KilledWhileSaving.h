#pragma once

#include <chrono>
#include <csignal>
#include <functional>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

namespace gridlash {

/// Runs `save` over and over in a copy of this process, and kills that copy `after` it has started. True when
/// the kill ended it; a copy whose `save` returns has failed to save, and ends by itself.
inline bool KilledWhileSaving(std::chrono::microseconds after, const std::function<void()>& save) {
    int started[2];
    if (pipe(started) != 0) return false;
    const pid_t saver = fork();
    if (saver == -1) return false;
    if (saver == 0) {
        close(started[1]);
        save();
        _exit(1);
    }
    // The pipe reads as closed once the copy has closed its end too.
    close(started[1]);
    char nothing;
    const bool running = read(started[0], &nothing, 1) == 0;
    close(started[0]);

    std::this_thread::sleep_for(after);
    kill(saver, SIGKILL);
    int status = 0;
    waitpid(saver, &status, 0);
    return running && WIFSIGNALED(status);
}

}  // namespace gridlash
