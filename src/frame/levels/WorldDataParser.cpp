#include "frame/levels/WorldDataParser.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/storage/IniFile.h"
#include "frame/levels/TextAsset.h"

namespace gridlash::WorldDataParser {

std::vector<WorldData> ParseWorldData(const std::string& worldsDataFile) {
    const IniFile parser(ReadTextAsset(worldsDataFile));
    std::vector<WorldData> worlds;
    for (int id = 1;; ++id) {
        const std::string section = DEFAULT_SECTION + std::to_string(id);
        if (!parser.HasSection(section)) break;
        if (!IsWorldSectionCorrect(parser, section)) {
            Log::Error("Section: {}has corrupted keys, STOPPING", section);
            break;
        }
        const int stars = Within(worldsDataFile + ".ini", [&] {
            return parser.ReadInt(section, STARS_TO_UNLOCK, 0, 0, maxStarsToUnlock);
        });
        worlds.push_back(
            {.worldId = id, .worldName = parser.ReadString(section, WORLD_NAME_KEY), .starsToUnlock = stars});
    }
    return worlds;
}

bool IsWorldSectionCorrect(const IniFile& parser, const std::string& section) {
    return parser.HasKey(section, WORLD_NAME_KEY);
}

}  // namespace gridlash::WorldDataParser
