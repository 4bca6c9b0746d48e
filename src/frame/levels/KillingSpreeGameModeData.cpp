/*
 * Reads the level table of the timed mode and hands it, with the world table's name, to
 * GameModeData. ParseLevelData walks the sections numbered from 1 and stops at the first that is
 * missing or lacks a required key; the levels read before it are kept.
 */
#include "frame/levels/KillingSpreeGameModeData.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/storage/IniFile.h"
#include "frame/levels/TextAsset.h"

namespace gridlash {

namespace {

// enemiesToKill is not among them: a section without it is accepted and the level gets -1.
constexpr std::array requiredKeys{LevelDataParser::WORLD_ID_KEY, LevelDataParser::LEVEL_ID_KEY, "levelTime",
                                  "bullets", "spawnSequence"};

/// Reads a list such as "E|EE|H".
std::vector<KillingSpreeSpawnTargetType> ParseSpawnSequence(std::string_view text) {
    std::vector<KillingSpreeSpawnTargetType> sequence;
    while (!text.empty()) {
        // Takes one piece per turn: "E|EE|H" gives Enemy, DoubleEnemy, Hostage, and a piece of
        // another name adds nothing.
        const auto [piece, rest] = SplitFirst(text, '|');
        if (piece == "E") sequence.push_back(KillingSpreeSpawnTargetType::Enemy);
        if (piece == "EE") sequence.push_back(KillingSpreeSpawnTargetType::DoubleEnemy);
        if (piece == "H") sequence.push_back(KillingSpreeSpawnTargetType::Hostage);
        text = rest;
    }
    return sequence;
}

LevelDataKillingSpreeMode ParseLevelSection(const IniFile& parser, const std::string& section,
                                            int absoluteId) {
    LevelDataKillingSpreeMode level;
    // The id comes from the section's number, not from a key, so Level_7 is absolute level 7.
    level.absoluteLevelId = absoluteId;
    level.worldId = parser.ReadInt(section, LevelDataParser::WORLD_ID_KEY, -1);
    level.levelId = parser.ReadInt(section, LevelDataParser::LEVEL_ID_KEY, -1);
    level.levelTime = parser.ReadFloat(section, "levelTime", 0);
    level.bulletsOnStart = parser.ReadInt(section, "bullets", -1);
    level.enemiesToKill = parser.ReadInt(section, "enemiesToKill", -1);
    level.spawnSequence = ParseSpawnSequence(parser.ReadString(section, "spawnSequence"));
    return level;
}

}  // namespace

LevelList LevelDataParserKillingSpreeMode::ParseLevelData(const std::string& levelDataFilePath) {
    const IniFile parser(ReadTextAsset(levelDataFilePath));
    LevelList levels;
    for (int id = 1;; ++id) {
        const std::string section = LevelDataParser::DEFAULT_SECION_KEY + std::to_string(id);
        if (!parser.HasSection(section)) break;
        if (!std::ranges::all_of(requiredKeys,
                                 [&](const char* key) { return parser.HasKey(section, key); })) {
            Log::Info("Section: {} has corrupted keys, STOPPING", section);
            break;
        }
        // Made as the derived type and held as a LevelData pointer, so the extra fields survive;
        // LevelData has no virtual methods, so a reader needs a static cast to reach them.
        levels.push_back(std::make_shared<LevelDataKillingSpreeMode>(ParseLevelSection(parser, section, id)));
    }
    return levels;
}

KillingSpreeGameModeData::KillingSpreeGameModeData(gridlash::GameMode mode, const std::string& levelsDataFile,
                                                   const std::string& worldsDataFile)
    : GameModeData(mode, LevelDataParserKillingSpreeMode::ParseLevelData(levelsDataFile), worldsDataFile) {}

}  // namespace gridlash
