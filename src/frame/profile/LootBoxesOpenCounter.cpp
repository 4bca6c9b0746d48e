#include "frame/profile/LootBoxesOpenCounter.h"

namespace gridlash {

void LootBoxOpenCounter::Describe(Type<LootBoxOpenCounter>& type) {
    type.Field("lootBoxType", &LootBoxOpenCounter::lootBoxType);
    type.Field("openCount", &LootBoxOpenCounter::openCount);
}

void LootBoxesOpenCounter::Describe(Type<LootBoxesOpenCounter>& type) {
    type.Field("openingCounters", &LootBoxesOpenCounter::openingCounters);
}

}  // namespace gridlash
