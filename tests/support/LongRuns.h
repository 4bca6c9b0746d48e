#pragma once

#include <cstdlib>

namespace gridlash {

/// The random tests are short by default; the environment can ask for more.
inline int FromEnvironment(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : fallback;
}

/// How many mutations to try: `usual`, times MUTATION_FACTOR.
inline int MutationRounds(int usual) {
    return usual * FromEnvironment("MUTATION_FACTOR", 1);
}

}  // namespace gridlash
