#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace gridlash {

enum class FontWeight { Medium, Bold, Black };
enum class TextAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// How a text is set. Lengths are in the units of the box it is set in.
struct TextStyle {
    float size = 48;
    FontWeight weight = FontWeight::Black;
    TextAlign align = TextAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    float lineSpacing = 1;

    /// Breaks lines between words at the width of the box.
    bool wrap = false;

    /// Shrinks the text until it fits the box, but not below `minSize`.
    bool fit = false;
    float minSize = 0;

    /// How far the outline reaches out of the letters. It shrinks with them.
    float outline = 0;

    bool operator==(const TextStyle&) const = default;
};

/// A UTF-8 text broken into lines and placed in a box. It knows line feeds and `<size=N>...</size>`.
/// Setting a text takes some work: keep the layout for as long as `Matches` says so.
class TextLayout {
public:
    /// A piece of one line in one size.
    struct Run {
        std::string text;
        /// The left end of its baseline, from the bottom left corner of the box.
        Vec2 origin{0};
        float size = 0;
        float width = 0;
    };

    TextLayout() = default;
    TextLayout(std::string_view text, const TextStyle& style, Vec2 box);

    bool Matches(std::string_view text, const TextStyle& style, Vec2 box) const;

    const std::vector<Run>& Runs() const { return runs; }
    const TextStyle& Style() const { return style; }
    int LineCount() const { return lineCount; }

    /// The room that the text takes, which may be more than the box has.
    Vec2 Size() const { return size; }

    /// What fitting has multiplied the sizes by.
    float Shrink() const { return shrink; }

private:
    std::string text;
    TextStyle style;
    Vec2 box{0};
    std::vector<Run> runs;
    Vec2 size{0};
    int lineCount = 0;
    float shrink = 1;
};

}  // namespace gridlash
