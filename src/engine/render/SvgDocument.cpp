/*
 * Reads the size and the optional data attributes from an SVG's root tag, and rasterises the
 * drawing at a requested size. The constructor locates the root once; Attribute searches between
 * those offsets, Numbers parses what it finds, and Rasterise inserts its overrides at the root's
 * end in a copy of the text, so the document itself stays unchanged.
 */
#include "engine/render/SvgDocument.h"

#include <sstream>

#include <SDL_image.h>

#include "engine/render/SdlHandles.h"

namespace gridlash {

// The initialisers rely on the members' declaration order: `text` first, then `rootBegin`, then
// `rootEnd`. Without "<svg" both searches give npos, which the check below turns into a
// ContentError.
SvgDocument::SvgDocument(std::string content)
    : text(std::move(content)), rootBegin(text.find("<svg")), rootEnd(text.find('>', rootBegin)) {
    if (rootEnd == text.npos || text.find("</svg>", rootEnd) == text.npos) {
        throw ContentError("not a complete SVG picture");
    }
    size = {Numbers("width", 1)[0], Numbers("height", 1)[0]};
    if (size.x <= 0 || size.y <= 0) throw ContentError("the picture has no area");
    if (Attribute("data-pivot")) {
        const auto fractions = Numbers("data-pivot", 2);
        pivot = {fractions[0], fractions[1]};
    }
    if (Attribute("data-pixels-per-unit")) density = Numbers("data-pixels-per-unit", 1)[0];
    if (density <= 0) throw ContentError("\"data-pixels-per-unit\" must be above 0");
    if (Attribute("data-detail")) detail = Clamp01(Numbers("data-detail", 1)[0]);
    if (Attribute("data-border")) {
        const auto sides = Numbers("data-border", 4);
        // The file lists the sides as left, bottom, right, top, the order of Border's fields.
        border = {sides[0], sides[1], sides[2], sides[3]};
    }
}

Bitmap SvgDocument::Rasterise(int width, int height, std::optional<PixelBox> part) const {
    // The library keeps a picture's proportions, and tiles need whole pixels both ways. Attributes added
    // at the end of the root override the file's own.
    std::string overrides =
        fmt::format(R"( width="{}" height="{}" preserveAspectRatio="none")", width, height);
    // Without a viewBox a new width and height would only resize the canvas; one made from the
    // file's own size makes the drawing scale with it.
    if (!Attribute("viewBox")) overrides += fmt::format(R"( viewBox="0 0 {} {}")", size.x, size.y);
    const std::string resized = std::string(text).insert(rootEnd, overrides);

    // The stream reads `resized` in place, so that string must outlive the loading.
    const std::unique_ptr<SDL_RWops, Releaser<SDL_RWclose>> stream(
        SDL_RWFromConstMem(resized.data(), static_cast<int>(resized.size())));
    const SdlSurface surface(IMG_LoadSizedSVG_RW(stream.get(), width, height));
    if (!surface) throw ContentError("cannot be drawn: {}", IMG_GetError());
    // The whole is drawn even for a part: the library has no window onto a drawing that would give the very
    // same pixels.
    Bitmap pixels = ToBitmap(surface);
    if (!part || *part == PixelBox{0, 0, width, height}) return pixels;
    return pixels.Cut(part->left, part->top, part->right - part->left, part->bottom - part->top);
}

// The result points into `text`. The space required before the name keeps "width" from matching
// inside "stroke-width", and the value ends at the same kind of quote that opened it.
std::optional<std::string_view> SvgDocument::Attribute(std::string_view name) const {
    const std::string_view root = std::string_view(text).substr(rootBegin, rootEnd - rootBegin);
    const std::string lead = fmt::format("{}=", name);
    for (std::size_t at = root.find(lead); at != root.npos; at = root.find(lead, at + 1)) {
        const std::string_view quoted = root.substr(at + lead.size());
        if (!std::isspace(static_cast<unsigned char>(root[at - 1])) || quoted.empty()) continue;
        return quoted.substr(1, quoted.find(quoted.front(), 1) - 1);
    }
    return std::nullopt;
}

// Reading stops at the first thing that is not a number: "0.5 0.25" gives two, but "0.5,0.25"
// gives one and fails the count. A missing attribute counts as none, so it throws too.
std::vector<float> SvgDocument::Numbers(std::string_view attribute, std::size_t count) const {
    std::istringstream stream{std::string(Attribute(attribute).value_or(""))};
    std::vector<float> numbers;
    for (float number = 0; stream >> number;) numbers.push_back(number);
    if (numbers.size() != count) {
        throw ContentError("the root's \"{}\" must be {} number{}", attribute, count, count == 1 ? "" : "s");
    }
    return numbers;
}

}  // namespace gridlash
