/*
 * Changes the two balances in the live profile and tells others about it. The new balance is
 * stored before an event is raised, so a listener that reads it back sees the new value. Earned
 * and spent coins are also reported to `GameActions`; gems are not.
 */
#include "frame/profile/PlayerCurrency.h"

#include "engine/core/Saturating.h"
#include "frame/core/GameActions.h"
#include "frame/profile/UserPreferences.h"

namespace gridlash::PlayerCurrency {

int Money() {
    return Profile().money;
}

int Gems() {
    return Profile().gems;
}

void SetMoney(int value) {
    Profile().money = value;
}

void SetGems(int value) {
    Profile().gems = value;
}

bool HaveMoney(int value) {
    return Money() >= value;
}

bool HaveGems(int value) {
    return Gems() >= value;
}

void AddMoney(int value) {
    SetMoney(SaturatingAdd(Money(), value));
    ShowMoney();
    GameActions::OnMoneyEarned(value);
}

void AddMoneyUnshown(int value) {
    SetMoney(SaturatingAdd(Money(), value));
    // The coins count as earned now, whenever they are shown.
    GameActions::OnMoneyEarned(value);
}

void ShowMoney() {
    OnMoneyValueChanged.Rise();
}

void AddGems(int value) {
    SetGems(SaturatingAdd(Gems(), value));
    OnGemsValueChanged.Rise();
}

// With a balance of 100, a price of 100 leaves 0, while 101 returns false before anything is
// stored or raised.
bool ConsumeMoney(int value) {
    if (!HaveMoney(value)) return false;
    SetMoney(Money() - value);
    OnMoneyValueChanged.Rise();
    GameActions::OnMoneySpent(value);
    return true;
}

bool ConsumeGems(int value) {
    if (!HaveGems(value)) return false;
    SetGems(Gems() - value);
    OnGemsValueChanged.Rise();
    return true;
}

}  // namespace gridlash::PlayerCurrency
