/*
 * Draws levels into one picture, working on each in a forked process. DrawLevel takes a screenshot
 * before the first shot, then plays the solution and dots the shots' positions onto that picture
 * after every frame, so wider spacing means a faster shot. It hands back the raw pixels as a
 * string, which DrawSheet copies into the level's cell.
 */
#include "levels/Sheet.h"

#include <algorithm>
#include <cstring>

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawing.h"
#include "engine/scene/Scene.h"
#include "frame/core/GameActions.h"
#include "levels/Forks.h"

namespace gridlash {
namespace {

constexpr int levelsPerRow = 5;
constexpr int gap = 6;
constexpr int dotRadius = 1;
constexpr std::array<Pixel, 3> shotColors{{{255, 0, 170, 255}, {20, 20, 20, 255}, {0, 60, 255, 255}}};

void Dot(Bitmap& picture, Vec2 worldPoint, Pixel color) {
    const glm::ivec2 center(Camera::Main()->WorldToScreen(worldPoint));
    for (int y = std::max(center.y - dotRadius, 0); y <= std::min(center.y + dotRadius, picture.height - 1);
         ++y) {
        for (int x = std::max(center.x - dotRadius, 0);
             x <= std::min(center.x + dotRadius, picture.width - 1); ++x) {
            // Screen points count up from the bottom, picture rows down from the top.
            picture.At(x, picture.height - 1 - y) = color;
        }
    }
}

std::string DrawLevel(Driver& driver, const LevelId& id, const Solution& solution) {
    Match match(driver, id);
    Bitmap picture = TakeScreenshot();
    std::vector<Handle<Object>> shots;
    GameActions::OnPlayerShoot.Register({&match, [&](Object& shot) { shots.emplace_back(&shot); }});
    driver.FrameEnded.Add({&match, [&] {
                               for (std::size_t index = 0; index < shots.size(); ++index) {
                                   // A shot that is gone keeps its place in `shots`, so the
                                   // colours of the others do not shift.
                                   if (shots[index])
                                       Dot(picture, shots[index]->Position(),
                                           shotColors[index % shotColors.size()]);
                               }
                           }});
    match.Play(solution);
    if (!solution.empty()) match.Settle();
    return {reinterpret_cast<const char*>(picture.pixels.data()), picture.pixels.size() * sizeof(Pixel)};
}

}  // namespace

Bitmap DrawSheet(Driver& driver, const std::vector<LevelId>& levels,
                 const std::function<Solution(const LevelId&)>& solutionOf, int processes) {
    const int count = static_cast<int>(levels.size());
    const glm::ivec2 size(Screen::Size());
    const glm::ivec2 pitch = size + gap;
    // This rounds up: 12 levels take (12 + 4) / 5 = 3 rows. The last column and row have no gap
    // after them, and there must be at least one level.
    const int rows = (count + levelsPerRow - 1) / levelsPerRow;
    Bitmap sheet(std::min(count, levelsPerRow) * pitch.x - gap, rows * pitch.y - gap,
                 Pixel::Of(Color::White()));

    const auto draw = [&](int index) { return DrawLevel(driver, levels[index], solutionOf(levels[index])); };
    Forks::Run(count, processes, draw, [&](int index, const Forks::Result& result) {
        // A level that fails stays a white cell.
        if (!result.finished) return fmt::print("{} FAILED {}\n", levels[index].Name(), result.text);
        const std::size_t rowBytes = size.x * sizeof(Pixel);
        // A row of the sheet can span several levels, so pixels are copied row by row. Index 7
        // lands in column 2 of row 1, both counted from 0.
        for (int y = 0; y < size.y; ++y) {
            Pixel& rowStart = sheet.At(index % levelsPerRow * pitch.x, index / levelsPerRow * pitch.y + y);
            std::memcpy(static_cast<void*>(&rowStart), result.text.data() + y * rowBytes, rowBytes);
        }
    });
    return sheet;
}

}  // namespace gridlash
