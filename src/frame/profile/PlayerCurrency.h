#pragma once

#include "frame/core/Subject.h"

/// The coins and gems on the profile. Nothing here saves it.
namespace gridlash::PlayerCurrency {

inline Observable::Subject<> OnMoneyValueChanged;
inline Observable::Subject<> OnGemsValueChanged;

int Money();
int Gems();

/// These two tell no listener.
void SetMoney(int value);
void SetGems(int value);

bool HaveMoney(int value);
bool HaveGems(int value);

void AddMoney(int value);
/// `AddMoney` in two halves, for coins that are shown only once they are on the disk: the first tells
/// the counters nothing, `ShowMoney` tells them.
void AddMoneyUnshown(int value);
void ShowMoney();
void AddGems(int value);

/// False, with nothing taken, when there is not enough.
bool ConsumeMoney(int value);
bool ConsumeGems(int value);

}  // namespace gridlash::PlayerCurrency
