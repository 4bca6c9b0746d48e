/*
 * Loads FFmpeg's libraries at run time and fills a table with the addresses of their functions,
 * all or nothing: if one library or function is missing, Load returns null.
 */
#include "engine/video/FFmpeg.h"

#include <array>
#include <optional>

#include <dlfcn.h>

#include "engine/core/Log.h"

namespace gridlash {
namespace {

/// The versions that our headers describe. The codec and utility libraries come along.
constexpr std::array libraryNames{"libavformat.so." AV_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR),
                                  "libswscale.so." AV_STRINGIFY(LIBSWSCALE_VERSION_MAJOR),
                                  "libswresample.so." AV_STRINGIFY(LIBSWRESAMPLE_VERSION_MAJOR)};

template <class Function>
bool Resolve(Function& function, const char* name) {
    function = reinterpret_cast<Function>(dlsym(RTLD_DEFAULT, name));
    return function != nullptr;
}

std::optional<FFmpeg> LoadLibraries() {
    bool complete = true;
    // RTLD_GLOBAL lets Resolve find the symbols through RTLD_DEFAULT, including those of the
    // libraries that these depend on. After a failure nothing more is tried, so dlerror still
    // tells of that one.
    for (const char* name : libraryNames) complete = complete && dlopen(name, RTLD_LAZY | RTLD_GLOBAL);

    FFmpeg functions;
#define GRIDLASH_RESOLVE(name) complete = complete && Resolve(functions.name, #name);
    GRIDLASH_FFMPEG_FUNCTIONS(GRIDLASH_RESOLVE)
#undef GRIDLASH_RESOLVE

    if (!complete) {
        const char* reason = dlerror();
        Log::Warning("Videos cannot be played: {}", reason ? reason : "FFmpeg is missing");
        return std::nullopt;
    }
    functions.av_log_set_level(AV_LOG_QUIET);
    return functions;
}

}  // namespace

const FFmpeg* FFmpeg::Load() {
    // The first call's result is kept, a failure included, so installing the libraries takes
    // effect only at the next start.
    static const std::optional<FFmpeg> loaded = LoadLibraries();
    return loaded ? &*loaded : nullptr;
}

}  // namespace gridlash
