/*
 * Hands out trophy buttons that already exist under the shelf: OnCreate collects and hides them,
 * and CreateButton shows the next one.
 */
#include "collections/achievements/TrophiesShelf.h"

namespace gridlash {

void TrophiesShelf::Describe(Type<TrophiesShelf>& type) {
    type.State("nextButtonIndex", &TrophiesShelf::nextButtonIndex);
}

void TrophiesShelf::OnCreate() {
    buttons = Owner().GetAllInChildren<TrophyButton>(true);
    if (std::ssize(buttons) < capacity) throw ContentError("a shelf needs {} trophy buttons", capacity);
    for (const TrophyButton* button : buttons) button->Owner().SetActive(false);
}

TrophyButton& TrophiesShelf::CreateButton(const AchievementDefinition& definition,
                                          const AchievementSaveData& data) {
    // Callers check IsFull first. On a shelf with exactly four buttons, at() throws on a fifth
    // call.
    TrophyButton& button = *buttons.at(nextButtonIndex++);
    button.Owner().SetActive(true);
    button.Initialize(definition, data);
    return button;
}

}  // namespace gridlash
