/*
 * Adds up the stars won and the stars on offer over a list of modes and writes both sums as one
 * text.
 */
#include "screens/modes/ModeStarsCounter.h"

#include "frame/levels/GameModeDataManager.h"
#include "frame/levels/GameProgress.h"

namespace gridlash {

void ModeStarsCounter::Describe(Type<ModeStarsCounter>& type) {
    type.Required("starsText", &ModeStarsCounter::starsText);
    type.Field("gameModesToSearch", &ModeStarsCounter::gameModesToSearch);
}

std::string ModeStarsCounter::Tally(const std::vector<GameMode>& modes) {
    int won = 0;
    int total = 0;
    for (const GameMode mode : modes) {
        const GameModeData* data = GameModeDataManager::instance()->GetGameModeData(mode);
        // A mode without data adds to neither sum. Modes with 10 of 30 and 5 of 60 give "15/90",
        // and an empty list gives "0/0".
        if (!data) continue;
        won += GameProgress::instance()->GetProgress(mode).GetStarsInMode();
        total += data->TotalStarsCountInMode();
    }
    return fmt::format("{0}/{1}", won, total);
}

}  // namespace gridlash
