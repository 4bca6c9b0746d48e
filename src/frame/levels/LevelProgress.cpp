/*
 * Names the saved fields of a level's record, with the ranges of its numbers, and the list that
 * holds the records.
 */
#include "frame/levels/LevelProgress.h"

#include <limits>

#include "frame/levels/LevelData.h"

namespace gridlash {

void LevelProgress::Describe(Type<LevelProgress>& type) {
    type.Field("absoluteLevelId", &LevelProgress::absoluteLevelId, Range{1, std::numeric_limits<int>::max()});
    type.Field("levelScore", &LevelProgress::levelScore, Range{0, maxLevelStars});
    type.Field("isLocked", &LevelProgress::isLocked);
}

void LvlStatusListSerializable::Describe(Type<LvlStatusListSerializable>& type) {
    // Optional, so LoadProgress can tell a file without the list from one with an empty list.
    type.Field("LevelsCompleted", &LvlStatusListSerializable::LevelsCompleted);
}

}  // namespace gridlash
