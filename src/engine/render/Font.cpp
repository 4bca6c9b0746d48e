#include "engine/render/Font.h"

#include <functional>
#include <limits>
#include <mutex>
#include <optional>

#include <SDL_ttf.h>

#include "engine/core/Resources.h"
#include "engine/core/Tasks.h"
#include "engine/render/PreparedPictures.h"
#include "engine/render/RasterCache.h"
#include "engine/render/SdlHandles.h"

namespace gridlash::Font {
namespace {

namespace fs = std::filesystem;

/// Texts are measured large, so that rounding to pixels does not show.
constexpr int measuringPixels = 256;
constexpr int largestPixels = 362;
constexpr float longestLinePixels = 4000;
constexpr float letteringBudgetInScreens = 0.5f;
/// What the menu's buttons open has more lettering than the menu itself.
constexpr float letteringAheadInScreens = 2;

/// Room above and below the baseline for accents and tails.
constexpr float headroom = 1.05f;
constexpr float footroom = 0.3f;

constexpr std::uint8_t solid = 255;

fs::path FindFile(FontWeight weight) {
    const std::string name = fmt::format("LeagueSpartan-{}", NameOf(weight));
    if (const auto shipped = Resources::Find("Fonts/" + name, ".otf")) return *shipped;
    for (const char* folder : {"/usr/share/fonts", "/usr/local/share/fonts"}) {
        std::error_code missingFolder;
        for (const auto& entry : fs::recursive_directory_iterator(folder, missingFolder)) {
            if (entry.path().stem() == name) return entry.path();
        }
    }
    throw ContentError("the font {} is not installed (package fonts-league-spartan)", name);
}

/// The library opens and closes typefaces one at a time. The lock outlives every thread's fonts, whatever
/// the order in which they end.
std::mutex& Opening() {
    static auto* const opening = new std::mutex;
    return *opening;
}

void Close(TTF_Font* font) {
    const std::lock_guard lock(Opening());
    TTF_CloseFont(font);
}

/// Each thread draws with fonts of its own: the library lets threads share its typefaces, not a font.
TTF_Font* Open(FontWeight weight, int pixels) {
    thread_local std::map<std::pair<FontWeight, int>, std::unique_ptr<TTF_Font, Releaser<Close>>> fonts;
    auto& font = fonts[{weight, pixels}];
    if (font) return font.get();

    const std::lock_guard lock(Opening());
    static const bool started = TTF_Init() == 0;
    // A worker finds the file known: the game thread measured the text first.
    static std::map<FontWeight, fs::path> files;
    if (!files.contains(weight)) files.emplace(weight, FindFile(weight));
    if (started) font.reset(TTF_OpenFont(files[weight].c_str(), pixels));
    if (!font) throw ContentError("{}: {}", files[weight].string(), TTF_GetError());
    TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    return font.get();
}

Pixel White(std::uint8_t alpha) {
    return {alpha, alpha, alpha, alpha};
}

/// The letters with the left end of their baseline at `origin`, in a bitmap with as much room on the right.
Bitmap DrawLetters(TTF_Font* font, const std::string& text, glm::ivec2 origin, int height) {
    // The library moves the baseline down for an accent that rises above the font's ascent. A tall letter
    // set after the text pins it to a known row, and is left out of the copy.
    constexpr Uint32 tallLetter = U'Ǻ';
    int rise = 0;
    int width = 0;
    TTF_GlyphMetrics32(font, tallLetter, nullptr, nullptr, nullptr, &rise, nullptr);
    TTF_SizeUTF8(font, text.c_str(), &width, nullptr);
    const int baseline = std::max(rise, TTF_FontAscent(font));
    const Bitmap line = ToBitmap(
        SdlSurface(TTF_RenderUTF8_Blended(font, (text + "  Ǻ").c_str(), {solid, solid, solid, solid})));

    Bitmap letters(width + 2 * origin.x, height);
    for (int y = 0; y < line.height; ++y) {
        const int row = y - baseline + origin.y;
        if (row < 0 || row >= height) continue;
        std::copy_n(&line.At(0, y), std::min(width + 1, line.width), &letters.At(origin.x, row));
    }
    return letters;
}

bool IsDeepInside(const Bitmap& letters, int x, int y) {
    return std::min({letters.At(x, y).a, letters.At(x - 1, y).a, letters.At(x + 1, y).a,
                     letters.At(x, y - 1).a, letters.At(x, y + 1).a}) == solid;
}

/// Stamps a disc on every pixel at the rim of a letter. The inside stays empty, so that a fading text
/// does not darken.
Bitmap DrawOutline(const Bitmap& letters, float radius) {
    const int reach = static_cast<int>(std::ceil(radius));
    const int side = 2 * reach + 1;
    std::vector<int> disc;
    for (int y = -reach; y <= reach; ++y) {
        for (int x = -reach; x <= reach; ++x) {
            disc.push_back(static_cast<int>((radius - glm::length(Vec2(x, y))) * solid));
        }
    }

    std::vector<int> cover(letters.pixels.size());
    for (int y = reach; y < letters.height - reach; ++y) {
        for (int x = reach; x < letters.width - reach; ++x) {
            const int ink = letters.At(x, y).a;
            if (ink == 0 || IsDeepInside(letters, x, y)) continue;
            for (int row = 0; row < side; ++row) {
                int* target = &cover[(y - reach + row) * letters.width + x - reach];
                const int* stamp = &disc[row * side];
                for (int column = 0; column < side; ++column) {
                    target[column] = std::max(target[column], stamp[column] + ink);
                }
            }
        }
    }

    Bitmap outline(letters.width, letters.height);
    for (int y = 1; y < letters.height - 1; ++y) {
        for (int x = 1; x < letters.width - 1; ++x) {
            const int alpha = std::min<int>(cover[y * letters.width + x], solid);
            if (alpha > 0 && !IsDeepInside(letters, x, y)) outline.At(x, y) = White(std::uint8_t(alpha));
        }
    }
    return outline;
}

}  // namespace

float Width(const std::string& text, FontWeight weight) {
    constexpr std::size_t mostRemembered = 4096;
    static std::map<std::pair<FontWeight, std::string>, float> widths;
    if (const auto known = widths.find({weight, text}); known != widths.end()) return known->second;
    if (widths.size() == mostRemembered) widths.clear();

    int pixels = 0;
    TTF_SizeUTF8(Open(weight, measuringPixels), text.c_str(), &pixels, nullptr);
    return widths[{weight, text}] = static_cast<float>(pixels) / measuringPixels;
}

namespace {

/// How a text is lettered at a size: its key in the cache, and the margins that its outline needs.
struct Shape {
    /// At the size that suits a text shown `shownPixels` high.
    Shape(const std::string& text, FontWeight weight, float shownPixels, float outline)
        : Shape(PixelsFor(text, weight, shownPixels), outline) {}

    Shape(int pixels, float outline) : Shape(pixels, RadiusSteps(pixels, outline)) {}

    Shape(int pixels, int radiusSteps)
        : pixels(pixels), radiusSteps(radiusSteps), radius(static_cast<float>(radiusSteps) / stepsPerPixel) {
        const auto size = static_cast<float>(pixels);
        const int margin = static_cast<int>(std::ceil(radius)) + 2;
        origin = glm::ivec2(margin, margin + static_cast<int>(headroom * size));
        height = origin.y + static_cast<int>(footroom * size) + margin;
    }

    static int PixelsFor(const std::string& text, FontWeight weight, float shownPixels) {
        const float roomFor = longestLinePixels / std::max(1.0f, Width(text, weight)) / 2;
        return std::min(RasterLength(std::min(shownPixels, roomFor)), largestPixels);
    }

    static int RadiusSteps(int pixels, float outline) {
        return static_cast<int>(std::lround(Clamp01(outline) * static_cast<float>(pixels) * stepsPerPixel));
    }

    static constexpr float stepsPerPixel = 4;

    int pixels;
    int radiusSteps;
    float radius;
    glm::ivec2 origin;
    int height;
};

enum class Layer { Letters, Outline };

/// A size of a text runs from its letters to its outline, so that the sizes of one text lie side by side.
using Key = std::tuple<std::string, FontWeight, Layer, int, int>;

Key KeyOf(const std::string& text, FontWeight weight, Layer layer, const Shape& shape) {
    return {text, weight, layer, shape.pixels, shape.radiusSteps};
}

std::size_t letteringsMadeOnDemand = 0;

RasterCache<Key>& Rasters() {
    static RasterCache<Key> rasters(letteringBudgetInScreens, letteringAheadInScreens);
    return rasters;
}

/// The pixels that the letters of the text take at that size.
Vec2 AreaOf(const std::string& text, FontWeight weight, const Shape& shape) {
    return {
        Width(text, weight) * static_cast<float>(shape.pixels) + 2.0f * static_cast<float>(shape.origin.x),
        shape.height};
}

Bitmap LettersOf(const std::string& text, FontWeight weight, const Shape& shape) {
    return DrawLetters(Open(weight, shape.pixels), text, shape.origin, shape.height);
}

/// What the workers run to letter a text at a size. The letters are drawn again for the outline rather
/// than waited for, which keeps the jobs apart.
struct Jobs {
    Jobs(const std::string& text, FontWeight weight, const Shape& shape)
        : area(AreaOf(text, weight, shape)),
          letters([=] { return Texture::OnlyForDrawing(LettersOf(text, weight, shape)); }),
          outline([=] {
              return Texture::OnlyForDrawing(DrawOutline(LettersOf(text, weight, shape), shape.radius));
          }) {}

    Vec2 area;
    std::function<Texture()> letters;
    std::function<Texture()> outline;
};

using Kept = RasterCache<Key>::Kept;

/// Begins lettering the text at that size beside the frames, unless it is known.
TaskGroup LetterBeside(const std::string& text, FontWeight weight, const Shape& shape, Kept kept) {
    const Jobs jobs(text, weight, shape);
    TaskGroup begun;
    begun.Add(Rasters().Begin(KeyOf(text, weight, Layer::Letters, shape), jobs.area, kept, jobs.letters));
    if (shape.radiusSteps > 0)
        begun.Add(Rasters().Begin(KeyOf(text, weight, Layer::Outline, shape), jobs.area, kept, jobs.outline));
    return begun;
}

/// Whether Letter gives the text at that size without lettering it: it is made, or prepared for the scene.
bool IsReady(const std::string& text, FontWeight weight, const Shape& shape) {
    const auto ready = [&](Layer layer) {
        const Key key = KeyOf(text, weight, layer, shape);
        return Rasters().IsMade(key) || Rasters().IsPrepared(key);
    };
    return ready(Layer::Letters) && (shape.radiusSteps == 0 || ready(Layer::Outline));
}

/// While a pool runs, a size of a text that is not made yet is left to it when another size of it, with an
/// outline or without as this one, is made: the nearest in size stands in meanwhile.
std::optional<Shape> StandInFor(const std::string& text, FontWeight weight, const Shape& wanted) {
    if (!Tasks::PoolRuns() || Rasters().IsMade(KeyOf(text, weight, Layer::Letters, wanted)))
        return std::nullopt;
    constexpr int any = std::numeric_limits<int>::max();
    const auto nearest =
        Rasters().NearestMade({text, weight, Layer::Letters, 0, 0}, {text, weight, Layer::Letters, any, any},
                              AreaOf(text, weight, wanted));
    if (!nearest) return std::nullopt;
    const Shape standIn(std::get<3>(*nearest), std::get<4>(*nearest));
    const bool outlined = wanted.radiusSteps > 0;
    if ((standIn.radiusSteps > 0) != outlined) return std::nullopt;
    if (outlined && !Rasters().IsMade(KeyOf(text, weight, Layer::Outline, standIn))) return std::nullopt;
    return standIn;
}

}  // namespace

Lettering Letter(const std::string& text, FontWeight weight, float shownPixels, float outline, bool passing) {
    const Shape wanted(text, weight, shownPixels, outline);
    const std::optional<Shape> standIn = StandInFor(text, weight, wanted);
    if (standIn && !passing) LetterBeside(text, weight, wanted, Kept::WhileShown);
    const Shape shape = standIn.value_or(wanted);
    Lettering lettering;
    lettering.letters = Rasters().Get(KeyOf(text, weight, Layer::Letters, shape), [&] {
        ++letteringsMadeOnDemand;
        return Texture::OnlyForDrawing(LettersOf(text, weight, shape));
    });
    if (shape.radiusSteps > 0) {
        lettering.outline = Rasters().Get(KeyOf(text, weight, Layer::Outline, shape), [&] {
            ++letteringsMadeOnDemand;
            // The letters' own pixels are gone once they have been drawn.
            const Bitmap& letters = lettering.letters.Pixels();
            return Texture::OnlyForDrawing(letters.pixels.empty()
                                               ? DrawOutline(LettersOf(text, weight, shape), shape.radius)
                                               : DrawOutline(letters, shape.radius));
        });
    }
    const auto size = static_cast<float>(shape.pixels);
    const Vec2 corner(-shape.origin.x, shape.origin.y - shape.height);
    lettering.rect = {corner / size, (corner + lettering.letters.Size()) / size};
    return lettering;
}

bool MakeReadyToLetter(const std::string& text, FontWeight weight, float shownPixels, float outline) {
    if (!Tasks::PoolRuns()) return true;
    const Shape wanted(text, weight, shownPixels, outline);
    if (IsReady(text, weight, wanted)) return true;
    LetterBeside(text, weight, wanted, Kept::WhileShown);
    return StandInFor(text, weight, wanted).has_value();
}

TaskGroup Prepare(const std::string& text, FontWeight weight, float shownPixels, float outline,
                  Wanted wanted) {
    const Shape shape(text, weight, shownPixels, outline);
    if (PreparedPictures* noting = PreparedPictures::Noting()) {
        const Key letters = KeyOf(text, weight, Layer::Letters, shape);
        const Key outlined = KeyOf(text, weight, Layer::Outline, shape);
        noting->Add(
            fmt::format("{}:{}:{}:{}", shape.pixels, static_cast<int>(weight), shape.radiusSteps, text),
            wanted,
            [=](bool ahead) {
                return LetterBeside(text, weight, shape, ahead ? Kept::Ahead : Kept::ForTheScene);
            },
            [letters, outlined](PreparedPictures::Release release) {
                if (release == PreparedPictures::Release::Ahead) {
                    Rasters().DropAhead(letters);
                    Rasters().DropAhead(outlined);
                    return;
                }
                Rasters().Release(letters, release == PreparedPictures::Release::All);
                Rasters().Release(outlined, release == PreparedPictures::Release::All);
            });
        return {};
    }
    return LetterBeside(text, weight, shape, Kept::ForTheScene);
}

std::size_t LetteringsMadeOnDemand() {
    return letteringsMadeOnDemand;
}

}  // namespace gridlash::Font
