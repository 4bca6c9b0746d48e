#include "frame/levels/LevelDataParser.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/storage/IniFile.h"
#include "frame/levels/TextAsset.h"

namespace gridlash::LevelDataParser {
namespace {

WinCondition ReadWinCondition(const IniFile& parser, const std::string& section) {
    const auto lowerCase = [](unsigned char letter) { return std::tolower(letter); };
    const std::string name = parser.ReadString(section, _winConditionKey, "kill");
    const bool isGoal = std::ranges::equal(name, NameOf(WinCondition::Goal), {}, lowerCase, lowerCase) ||
                        parser.ReadInt(section, _winConditionKey) == static_cast<int>(WinCondition::Goal);
    return isGoal ? WinCondition::Goal : WinCondition::Kill;
}

}  // namespace

LevelList ParseLevelData(const std::string& levelDataFilePath) {
    const IniFile parser(ReadTextAsset(levelDataFilePath));
    LevelList levels;
    for (int id = 1;; ++id) {
        const std::string section = DEFAULT_SECION_KEY + std::to_string(id);
        if (!parser.HasSection(section)) break;
        if (!IsSectionCorrect(parser, section)) {
            Log::Error("Section: {} has corrupted keys, STOPPING", section);
            break;
        }
        Within(levelDataFilePath + ".ini", [&] {
            levels.push_back(std::make_shared<LevelData>(ParseLevelSection(parser, section, id)));
        });
    }
    return levels;
}

bool IsSectionCorrect(const IniFile& parser, const std::string& section) {
    return parser.HasKey(section, WORLD_ID_KEY) && parser.HasKey(section, LEVEL_ID_KEY) &&
           parser.HasKey(section, GOLD_BULLETS_KEY);
}

LevelData ParseLevelSection(const IniFile& parser, const std::string& section, int absoluteId) {
    return {.absoluteLevelId = absoluteId,
            .worldId = parser.ReadInt(section, WORLD_ID_KEY, -1, 1, maxLevelNumber),
            .levelId = parser.ReadInt(section, LEVEL_ID_KEY, -1, 1, maxLevelNumber),
            .goldBulletCount = parser.ReadInt(section, GOLD_BULLETS_KEY, 0, 0, maxGoldBullets),
            .winCondition = ReadWinCondition(parser, section)};
}

}  // namespace gridlash::LevelDataParser
