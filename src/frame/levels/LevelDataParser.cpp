/*
 * Turns an INI table into a list of levels, one per section. ParseLevelData walks Level_1, Level_2
 * and so on to the first gap and passes each section to ParseLevelSection, which insists on the
 * ids and gives the other keys defaults. The section's number becomes the absolute id.
 */
#include "frame/levels/LevelDataParser.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Error.h"
#include "engine/storage/IniFile.h"
#include "frame/levels/TextAsset.h"

namespace gridlash::LevelDataParser {
namespace {

/// A level's ids have no default that makes sense: without them it would belong nowhere.
int ReadId(const IniFile& parser, const std::string& section, const char* key, const char* purpose) {
    // Checked first, so that a missing id is told with its purpose instead of being read as -1.
    if (!parser.HasKey(section, key))
        throw ContentError("{}: {}: there is none, and {}", section, key, purpose);
    return parser.ReadInt(section, key, -1, 1, maxLevelNumber);
}

/// By name in any case, or by number. Left out or empty, it is the default.
WinCondition ReadWinCondition(const IniFile& parser, const std::string& section) {
    const std::string text = parser.ReadString(section, _winConditionKey, "kill");
    if (text.empty()) return WinCondition::Kill;
    // tolower is defined only for unsigned char values and EOF, hence the parameter's type.
    const auto lowerCase = [](unsigned char letter) { return std::tolower(letter); };
    // Each condition is tried by name, then by number: "GOAL" and "1" both give Goal. The fallback
    // of -1 matches neither number.
    for (const WinCondition condition : {WinCondition::Kill, WinCondition::Goal}) {
        if (std::ranges::equal(text, NameOf(condition), {}, lowerCase, lowerCase) ||
            parser.ReadInt(section, _winConditionKey, -1) == static_cast<int>(condition)) {
            return condition;
        }
    }
    throw ContentError("{}: {}: \"{}\" is neither Kill nor Goal", section, _winConditionKey, text);
}

}  // namespace

LevelList ParseLevelData(const std::string& levelDataFilePath) {
    const IniFile parser(ReadTextAsset(levelDataFilePath));
    LevelList levels;
    Within(levelDataFilePath + ".ini", [&] {
        for (int id = 1;; ++id) {
            const std::string section = DEFAULT_SECION_KEY + std::to_string(id);
            // A gap hides what follows: with Level_1, Level_2 and Level_4 the list ends at 2.
            if (!parser.HasSection(section)) break;
            levels.push_back(std::make_shared<LevelData>(ParseLevelSection(parser, section, id)));
        }
    });
    return levels;
}

LevelData ParseLevelSection(const IniFile& parser, const std::string& section, int absoluteId) {
    return {.absoluteLevelId = absoluteId,
            .worldId = ReadId(parser, section, WORLD_ID_KEY, "a level belongs to a world"),
            .levelId = ReadId(parser, section, LEVEL_ID_KEY, "a level has a number within its world"),
            .goldBulletCount = parser.ReadInt(section, GOLD_BULLETS_KEY, 0, 0, maxGoldBullets),
            .winCondition = ReadWinCondition(parser, section)};
}

}  // namespace gridlash::LevelDataParser
