#pragma once

#include <csignal>

#include <sys/resource.h>

namespace gridlash {

/// While it lives, writing a longer file fails as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &usual);
        const rlimit tight{bytes, usual.rlim_max};
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &tight);
    }

    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &usual); }

private:
    rlimit usual{};
};

}  // namespace gridlash
