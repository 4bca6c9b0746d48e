#pragma once

#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace gridlash {

/// The main menu's offer of coins for an interstitial. The prizes go up, and the last one repeats.
class CoinsForAdsButtonController : public Component {
public:
    static void Describe(Type<CoinsForAdsButtonController>& type);

    void OnButtonPressed();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    Routine PollForAdvert();
    Routine ShowPrizeOnceSaved();
    int CurrentPrize() const;
    void RefreshLabel();

    Handle<Button> button;
    Handle<Label> CoinsAmount;
    std::vector<int> adsPrizes;
};

}  // namespace gridlash
