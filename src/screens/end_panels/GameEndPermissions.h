#pragma once

/// Paces what interrupts the player between levels: adverts and the request for a rating.
namespace gridlash::GameEndPermissions {

void IncreaseCompletedGames();

bool CanRateAppBeShow();
void ShowRateAppPanel();
/// Opens the panel if it is due, and tells whether it did.
bool RequestRateAppPanel();

/// Shows the house advert that is cached for between the levels, and tells whether there was one.
bool RequestOrvendelHomeAd();

/// Wins and losses are paced alike.
bool CanAdBeShow(bool won);
void ShowAd();
/// Shows the between-levels advert if it is due and loaded.
void RequestAd(bool won);

bool CanRestartAdBeShow();
/// Counts a restart in the middle of a level, and shows an advert if one is due.
void ShowRestartAd();

}  // namespace gridlash::GameEndPermissions
