#pragma once

#include <cstdint>

namespace gridlash {

/// A small generator that gives the same numbers for the same seed on every machine.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed = 0) : state(seed) {}

    /// From 0 up to, but not including, 1.
    float Value();
    float Range(float min, float max) { return min + (max - min) * Value(); }

    /// Both ends included; `min` when the range is empty.
    int Between(int min, int max);

    /// An index into a list of `count` things.
    int Index(std::size_t count) { return Between(0, static_cast<int>(count) - 1); }

private:
    std::uint64_t Next();

    std::uint64_t state;
};

/// The game's generator. Mere decoration, such as particles, uses one of its own.
RandomGenerator& Random();

}  // namespace gridlash
