#include "frame/levels/LevelProgress.h"

namespace gridlash {

void LevelProgress::Describe(Type<LevelProgress>& type) {
    type.Field("absoluteLevelId", &LevelProgress::absoluteLevelId);
    type.Field("levelScore", &LevelProgress::levelScore);
    type.Field("isLocked", &LevelProgress::isLocked);
}

void LvlStatusListSerializable::Describe(Type<LvlStatusListSerializable>& type) {
    type.Field("LevelsCompleted", &LvlStatusListSerializable::LevelsCompleted);
}

}  // namespace gridlash
