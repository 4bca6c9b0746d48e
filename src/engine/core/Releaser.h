#pragma once

namespace gridlash {

/// Lets a `unique_ptr` own a handle of a C library.
template <auto Release>
struct Releaser {
    void operator()(auto* handle) const { Release(handle); }
};

}  // namespace gridlash
