/*
 * Sets a string with size tags as runs placed in a box, with y counted upwards from the bottom
 * left corner. The constructor splits the text into words once, then breaks those words into lines
 * anew for each scale that it tries. Lines are measured at full size, and the chosen shrink is
 * multiplied in only when the runs are placed. The inputs are stored next to the result, so that
 * Matches can tell whether a layout still holds.
 */
#include "engine/render/TextLayout.h"

#include <charconv>

#include "engine/render/Font.h"

namespace gridlash {
namespace {

using Run = TextLayout::Run;

/// Runs that stay together, the spaces before them, and whether a line feed comes first.
struct Word {
    std::vector<Run> runs;
    Run gap;
    bool startsLine = false;
};

struct Line {
    std::vector<Run> runs;
    float width = 0;
    float size = 0;
};

/// Takes a size tag off the front of `text`, if there is one, and applies it to the stack of sizes.
bool TakeSizeTag(std::string_view& text, std::vector<float>& sizes) {
    constexpr std::string_view opening = "<size=", closing = "</size>";
    if (text.starts_with(closing)) {
        // The base size stays at the bottom of the stack, so a closing tag too many is taken out
        // of the text without further effect.
        if (sizes.size() > 1) sizes.pop_back();
        text.remove_prefix(closing.size());
        return true;
    }
    if (!text.starts_with(opening)) return false;
    float size = 0;
    const auto [end, error] = std::from_chars(text.data() + opening.size(), text.data() + text.size(), size);
    const std::string_view rest = text.substr(end - text.data());
    // A tag that fails here, such as one with size 0 or without its end bracket, leaves `text`
    // untouched, and the caller then sets its characters like any others.
    if (error != std::errc() || !std::isfinite(size) || size <= 0 || !rest.starts_with('>')) return false;
    sizes.push_back(size);
    text = rest.substr(1);
    return true;
}

void Append(std::vector<Run>& runs, std::string_view text, float size) {
    if (text.empty()) return;
    // Text of the same size joins the last run, so characters that arrive one by one still end up
    // as one run.
    if (runs.empty() || runs.back().size != size) runs.push_back({.size = size});
    runs.back().text += text;
}

std::vector<Word> SplitIntoWords(std::string_view text, float baseSize) {
    std::vector<float> sizes{baseSize};
    std::vector<Word> words(1);
    // Going byte by byte is sound for UTF-8: the bytes of a longer character never equal the ASCII
    // ones tested here, and Append puts them back together in order.
    while (!text.empty()) {
        if (TakeSizeTag(text, sizes)) continue;
        if (text.front() == '\n') {
            words.push_back({.startsLine = true});
        } else if (text.front() == ' ' || text.front() == '\t') {
            // Only a word that has letters is closed by a space, so "a  b" gives two words, the
            // second with a gap of two spaces.
            if (!words.back().runs.empty()) words.emplace_back();
            words.back().gap.text += ' ';
            words.back().gap.size = sizes.back();
        } else if (text.front() != '\r') {
            Append(words.back().runs, text.substr(0, 1), sizes.back());
        }
        text.remove_prefix(1);
    }
    return words;
}

Line Extended(Line line, const Word& word, FontWeight weight) {
    // The gap counts only between two words on one line; spaces at the start or end of a line
    // vanish.
    if (!line.runs.empty() && !word.runs.empty()) Append(line.runs, word.gap.text, word.gap.size);
    for (const Run& run : word.runs) Append(line.runs, run.text, run.size);
    // Positions are worked out again from the start, because the new word may have lengthened the
    // last run.
    line.width = 0;
    for (Run& run : line.runs) {
        run.origin.x = line.width;
        run.width = Font::Width(run.text, weight) * run.size;
        line.width += run.width;
        line.size = std::max(line.size, run.size);
    }
    return line;
}

std::vector<Line> BreakIntoLines(const std::vector<Word>& words, const TextStyle& style, float width) {
    std::vector<Line> lines(1);
    for (const Word& word : words) {
        if (word.startsLine) lines.emplace_back();
        Line longer = Extended(lines.back(), word, style.weight);
        // An empty line takes its word whatever the width, so a word wider than the box gets a
        // line of its own and is not broken.
        if (style.wrap && longer.width > width && !lines.back().runs.empty() && !word.runs.empty()) {
            lines.push_back(Extended({}, word, style.weight));
        } else {
            lines.back() = std::move(longer);
        }
    }
    for (Line& line : lines) {
        // A blank line has no run to take its height from.
        if (line.runs.empty()) line.size = style.size;
    }
    return lines;
}

float HeightOf(const Line& line, const TextStyle& style) {
    // The largest run on the line sets `size`, so one big word makes the whole line taller.
    return line.size * Font::lineHeight * style.lineSpacing;
}

Vec2 SizeOf(const std::vector<Line>& lines, const TextStyle& style) {
    Vec2 size(0);
    for (const Line& line : lines) size = {std::max(size.x, line.width), size.y + HeightOf(line, style)};
    return size + Vec2(2 * style.outline, 0);
}

/// 0, a half or 1 for the first, middle and last value of an alignment.
float ShareOf(auto alignment) {
    return static_cast<float>(alignment) / 2;
}

}  // namespace

TextLayout::TextLayout(std::string_view content, const TextStyle& textStyle, Vec2 boxSize)
    : text(content), style(textStyle), box(boxSize) {
    if (text.empty() || style.size <= 0) return;
    const std::vector<Word> words = SplitIntoWords(text, style.size);

    // Lines are always set at full size: a smaller text is the same as a larger box.
    const auto linesAt = [&](float factor) {
        // With a box 100 wide, a factor of 0.5 and an outline of 2, lines may be 100 / 0.5 - 4 =
        // 196 wide.
        return BreakIntoLines(words, style, box.x / factor - 2 * style.outline);
    };
    const auto fitsAt = [&](float factor) {
        const Vec2 needed = SizeOf(linesAt(factor), style) * factor;
        return needed.x <= box.x && needed.y <= box.y;
    };
    if (style.fit && !fitsAt(1)) {
        constexpr int halvings = 7;
        constexpr float smallestShrink = 0.05f;
        // The search halves the span between `shrink` and `tooLarge`, which is known not to fit.
        // The lower end is not tested, so text may still overflow at the smallest size. From 0.5
        // the first try is 0.75, and seven halvings leave a span of 0.5 / 128.
        shrink = glm::clamp(style.minSize / style.size, smallestShrink, 1.0f);
        float tooLarge = 1;
        for (int halving = 0; halving < halvings; ++halving) {
            const float middle = (shrink + tooLarge) / 2;
            (fitsAt(middle) ? shrink : tooLarge) = middle;
        }
    }

    const std::vector<Line> lines = linesAt(shrink);
    lineCount = static_cast<int>(lines.size());
    size = SizeOf(lines, style) * shrink;
    // In a box 100 high, text 40 high starts at 100, 70 or 40 for top, middle and bottom.
    float top = box.y - (box.y - size.y) * ShareOf(style.verticalAlign);
    for (const Line& line : lines) {
        const float margin = style.outline * shrink;
        const float left = margin + (box.x - 2 * margin - line.width * shrink) * ShareOf(style.align);
        const float height = HeightOf(line, style) * shrink;
        // Centres the capitals in the line: as much room is left above them as below the baseline.
        const float baseline = top - (height + line.size * shrink * Font::capitalHeight) / 2;
        for (const Run& run : line.runs) {
            runs.push_back(
                {run.text, {left + run.origin.x * shrink, baseline}, run.size * shrink, run.width * shrink});
        }
        top -= height;
    }
}

bool TextLayout::Matches(std::string_view otherText, const TextStyle& otherStyle, Vec2 otherBox) const {
    return text == otherText && style == otherStyle && box == otherBox;
}

}  // namespace gridlash
