/*
 * Steps a 64-bit state and scrambles it into numbers, which Value and Between bring into their
 * ranges.
 */
#include "engine/core/Random.h"

namespace gridlash {

// SplitMix64.
std::uint64_t RandomGenerator::Next() {
    std::uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

float RandomGenerator::Value() {
    constexpr int precision = 24;
    // A float holds 24 significant bits, so the largest result stays below 1 instead of rounding
    // up to it.
    return static_cast<float>(Next() >> (64 - precision)) / (1 << precision);
}

int RandomGenerator::Between(int min, int max) {
    // An empty range draws nothing, so the sequence does not move on.
    if (max <= min) return min;
    // Widened first, since the span of all ints does not fit an int.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min + 1);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

RandomGenerator& Random() {
    static RandomGenerator generator;
    return generator;
}

}  // namespace gridlash
