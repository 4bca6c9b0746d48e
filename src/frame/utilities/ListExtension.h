#pragma once

#include <vector>

#include "engine/core/Random.h"

namespace gridlash::ListExtension {

/// One of the entries, all equally likely; an empty value when there are none.
template <class T>
T GetRandom(const std::vector<T>& list) {
    return list.empty() ? T{} : list[Random().Index(list.size())];
}

}  // namespace gridlash::ListExtension
