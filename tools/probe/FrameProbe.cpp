// Preloaded into build/gridlash, this logs the game thread's work in each frame: from the frame's first event
// poll to the sleep that follows it (or, when a frame overran and did not sleep, to the next frame's first
// poll). Set FRAME_LOG to the file to append to; without it the probe stays out of the way.
// tools/probe/frames runs it.

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include <SDL.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

namespace {

struct Probe {
    int log = -1;
    pthread_t gameThread{};
    bool knowsGameThread = false;
    bool inFrame = false;
    bool presented = false;
    timespec frameStart{};
    timespec frameStartOnCalendar{};
};

Probe probe;

double Seconds(const timespec& time) {
    return static_cast<double>(time.tv_sec) + time.tv_nsec * 1e-9;
}

bool OnGameThread() {
    return probe.knowsGameThread && pthread_equal(pthread_self(), probe.gameThread);
}

void BeginFrame() {
    clock_gettime(CLOCK_MONOTONIC, &probe.frameStart);
    // Marks are written with `date +%s.%N`, so a frame says when it began by the same clock.
    clock_gettime(CLOCK_REALTIME, &probe.frameStartOnCalendar);
    probe.inFrame = true;
    probe.presented = false;
}

void EndFrame() {
    if (!probe.inFrame) return;
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    probe.inFrame = false;
    char line[96];
    const int length =
        std::snprintf(line, sizeof line, "frame %.6f %.3f\n", Seconds(probe.frameStartOnCalendar),
                      (Seconds(now) - Seconds(probe.frameStart)) * 1e3);
    // One write to a file opened for appending keeps each line whole beside the marks of another process.
    if (length > 0 && write(probe.log, line, static_cast<size_t>(length)) < 0) probe.log = -1;
}

template <typename Function>
Function Next(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" {

int SDL_PollEvent(SDL_Event* event) {
    static const auto poll = Next<int (*)(SDL_Event*)>("SDL_PollEvent");
    if (!probe.knowsGameThread) {
        const char* path = std::getenv("FRAME_LOG");
        if (path) probe.log = open(path, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
        probe.gameThread = pthread_self();
        probe.knowsGameThread = true;
    }
    if (OnGameThread() && probe.log >= 0) {
        if (probe.inFrame && probe.presented) EndFrame();
        if (!probe.inFrame) BeginFrame();
    }
    return poll(event);
}

void SDL_RenderPresent(SDL_Renderer* renderer) {
    static const auto present = Next<void (*)(SDL_Renderer*)>("SDL_RenderPresent");
    present(renderer);
    if (OnGameThread()) probe.presented = true;
}

int nanosleep(const timespec* duration, timespec* remaining) {
    static const auto sleep = Next<int (*)(const timespec*, timespec*)>("nanosleep");
    if (OnGameThread()) EndFrame();
    return sleep(duration, remaining);
}

int clock_nanosleep(clockid_t clock, int flags, const timespec* time, timespec* remaining) {
    static const auto sleep = Next<int (*)(clockid_t, int, const timespec*, timespec*)>("clock_nanosleep");
    if (OnGameThread()) EndFrame();
    return sleep(clock, flags, time, remaining);
}

}  // extern "C"
