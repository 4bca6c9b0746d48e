/*
 * Describes the selection for the type system, with its level as JSON.
 */
#include "frame/levels/SinglePlayerGameData.h"

namespace gridlash {

void SinglePlayerGameData::Describe(Type<SinglePlayerGameData>& type) {
    type.Field("mode", &SinglePlayerGameData::mode);
    type.State("levelData", &SinglePlayerGameData::LevelAsJson);
}

Json SinglePlayerGameData::LevelAsJson() const {
    // With no level chosen the result is a default Json.
    return levelData ? ToJson(*levelData) : Json();
}

}  // namespace gridlash
