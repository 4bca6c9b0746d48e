#pragma once

#include <cstddef>
#include <string>

#include "engine/core/Tasks.h"
#include "engine/render/PreparedPictures.h"
#include "engine/render/TextLayout.h"
#include "engine/render/Texture.h"

/// The game's typeface, League Spartan. Lengths are shares of the text size unless they are called pixels.
namespace gridlash::Font {

constexpr float capitalHeight = 0.68f;
constexpr float lineHeight = 1.15f;

float Width(const std::string& text, FontWeight weight);

/// A line of text in white, and the band around its letters.
struct Lettering {
    Texture letters;
    Texture outline;

    /// What the textures cover, measured from the left end of the baseline.
    Rect rect;
};

/// The text as it is best drawn at a size of `shownPixels`. While a pool runs, a size lettered before stands
/// in for one not lettered yet, which is lettered beside the frames; `passing` through the size, it is not.
Lettering Letter(const std::string& text, FontWeight weight, float shownPixels, float outline,
                 bool passing = false);

/// Begins lettering the text at this size beside the frames unless Letter would give it without lettering it
/// there and then, at this size or at another that stands in for it; returns whether it would.
bool MakeReadyToLetter(const std::string& text, FontWeight weight, float shownPixels, float outline);

/// Begins Letter's textures for the text beside the frames, kept while the scene lasts; while a
/// PreparedPictures notes, they are noted there instead, as `wanted`.
TaskGroup Prepare(const std::string& text, FontWeight weight, float shownPixels, float outline,
                  Wanted wanted = Wanted::AtOnce);

/// How many textures Letter has had to make there and then, not having them prepared.
std::size_t LetteringsMadeOnDemand();

}  // namespace gridlash::Font
