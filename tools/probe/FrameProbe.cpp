// Preloaded into build/gridlash, this logs the game thread's work in each frame: from the frame's first event
// poll to the sleep that follows it (or, when a frame overran and did not sleep, to the next frame's first
// poll), in wall-clock time and in the game thread's own processor time. It also logs each file that the game
// opens for reading by the C library's streams, with the time, so that a script can wait for what loads a
// file only when it comes (a sound played for the first time, a picture shown). Set FRAME_LOG to the file to
// append to; without it the probe stays out of the way. tools/probe/frames runs it.

#include <atomic>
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
    // Files are opened on any thread, and logged once the game thread has opened the log.
    std::atomic<int> log = -1;
    pthread_t gameThread{};
    bool knowsGameThread = false;
    bool inFrame = false;
    bool presented = false;
    timespec frameStart{};
    timespec frameStartOnThread{};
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
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &probe.frameStartOnThread);
    // Marks are written with `date +%s.%N`, so a frame says when it began by the same clock.
    clock_gettime(CLOCK_REALTIME, &probe.frameStartOnCalendar);
    probe.inFrame = true;
    probe.presented = false;
}

void Write(const char* line, int length) {
    // One write to a file opened for appending keeps each line whole beside the marks of another process.
    if (length > 0 && write(probe.log, line, static_cast<size_t>(length)) < 0) probe.log = -1;
}

void EndFrame() {
    if (!probe.inFrame) return;
    timespec now, nowOnThread;
    clock_gettime(CLOCK_MONOTONIC, &now);
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &nowOnThread);
    probe.inFrame = false;
    char line[96];
    const int length =
        std::snprintf(line, sizeof line, "frame %.6f %.3f %.3f\n", Seconds(probe.frameStartOnCalendar),
                      (Seconds(now) - Seconds(probe.frameStart)) * 1e3,
                      (Seconds(nowOnThread) - Seconds(probe.frameStartOnThread)) * 1e3);
    Write(line, length);
}

/// "open TIME PATH": a file opened for reading, on any thread, by the calendar clock as the frames are.
void LogOpening(const char* path, const char* mode) {
    if (probe.log < 0 || !path || !mode || mode[0] != 'r') return;
    timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    char line[512];
    const int length = std::snprintf(line, sizeof line, "open %.6f %s\n", Seconds(now), path);
    if (length < static_cast<int>(sizeof line)) Write(line, length);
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

std::FILE* fopen(const char* path, const char* mode) {
    static const auto open = Next<std::FILE* (*)(const char*, const char*)>("fopen");
    LogOpening(path, mode);
    return open(path, mode);
}

std::FILE* fopen64(const char* path, const char* mode) {
    static const auto open = Next<std::FILE* (*)(const char*, const char*)>("fopen64");
    LogOpening(path, mode);
    return open(path, mode);
}

}  // extern "C"
