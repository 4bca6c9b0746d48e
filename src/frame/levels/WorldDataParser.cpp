/*
 * Reads a mode's world table, one world per numbered section from 1 up to the first that is
 * missing. A name is required, while the star price may be left out.
 */
#include "frame/levels/WorldDataParser.h"

#include "engine/core/Error.h"
#include "engine/storage/IniFile.h"
#include "frame/levels/TextAsset.h"

namespace gridlash::WorldDataParser {

std::vector<WorldData> ParseWorldData(const std::string& worldsDataFile) {
    const IniFile parser(ReadTextAsset(worldsDataFile));
    std::vector<WorldData> worlds;
    Within(worldsDataFile + ".ini", [&] {
        for (int id = 1;; ++id) {
            const std::string section = DEFAULT_SECTION + std::to_string(id);
            if (!parser.HasSection(section)) break;
            // The level picker shows it: an empty one would be a blank heading.
            if (!parser.HasKey(section, WORLD_NAME_KEY))
                throw ContentError("{}: {}: there is none, and a world shows its name", section,
                                   WORLD_NAME_KEY);
            // The id is the section's number, which keeps worlds[i].worldId equal to i + 1; a
            // price left out is 0 stars.
            worlds.push_back(
                {.worldId = id,
                 .worldName = parser.ReadString(section, WORLD_NAME_KEY),
                 .starsToUnlock = parser.ReadInt(section, STARS_TO_UNLOCK, 0, 0, maxStarsToUnlock)});
        }
    });
    return worlds;
}

}  // namespace gridlash::WorldDataParser
