/*
 * Damages a text at a few random spots, for tests of code that has to cope with malformed input.
 * The choices all come from the caller's generator, so its state alone decides the outcome.
 */
#pragma once

#include <array>
#include <string>

#include "engine/core/Random.h"

namespace gridlash {

/// The text with a few bytes changed, dropped or repeated, or something awkward put in.
inline std::string Mutated(std::string text, RandomGenerator& random) {
    static constexpr std::array awkward{
        "\"",          "\n",  "\\n[status]\\n", "-1", "99999999999999999999", "null", "[", "\xff",
        "<size=1e38>", "../", "\\u0000",        "="};
    // An erase can empty the text, and then there is no position left to draw.
    for (int changes = random.Between(1, 3); changes > 0 && !text.empty(); --changes) {
        const auto at = static_cast<std::size_t>(random.Index(text.size()));
        switch (random.Index(5)) {
            case 0:
                text[at] = static_cast<char>(random.Index(256));
                break;
            case 1:
                text[at] = static_cast<char>('0' + random.Index(10));
                break;
            case 2:
                // `erase` and `substr` stop at the end of the text, so the length drawn may
                // overshoot it.
                text.erase(at, random.Between(1, 8));
                break;
            case 3:
                text.insert(at, text.substr(at, random.Between(1, 30)));
                break;
            default:
                text.insert(at, awkward[random.Index(awkward.size())]);
        }
    }
    return text;
}

}  // namespace gridlash
