/*
 * Creates the win and lose panels, and gets their pictures ready beforehand. RehearseEndings
 * builds the available panels once under a hidden object and notes what each ending will show;
 * PrepareWinPanel and PrepareLosePanel then prepare the noted pictures of one ending and forget
 * the others. The Create methods return null when there is no template.
 */
#include "screens/end_panels/EndPanelsFactory.h"

#include "screens/end_panels/UI_LosePanel.h"
#include "screens/end_panels/UI_WinPanel.h"

namespace gridlash {

void EndPanelsFactory::Describe(Type<EndPanelsFactory>& type) {
    type.Field("losePanelNoAmmo", &EndPanelsFactory::losePanelNoAmmo);
    type.Field("losePanelHostageDead", &EndPanelsFactory::losePanelHostageDead);
    type.Field("winPanel", &EndPanelsFactory::winPanel);
}

void EndPanelsFactory::OnStart() {
    RehearseEndings();
}

void EndPanelsFactory::RehearseEndings() {
    // The Prepare methods call this too, so it may run before OnStart; the flag lets only the
    // first call through.
    if (std::exchange(rehearsed, true)) return;
    // Each panel is built below a hidden object, where none of its parts comes to life.
    Object& hidden = Object::Create("(end panels, hidden)");
    // Must be off before the first panel is built: one that came to life would run
    // EndPanel::OnCreate and be counted as a finished game.
    hidden.SetActive(false);
    for (const LoseType type : {LoseType::NoAmmo, LoseType::HostageDead}) {
        if (const Template panel = GetLosePanel(type)) {
            losses.at(static_cast<int>(type)).Note([&] {
                panel.Create({.parent = &hidden}).Require<UI_LosePanel>().PrepareToShow(type);
            });
        }
    }
    for (int stars = 1; winPanel && stars <= maxLevelStars; ++stars) {
        // Star counts start at 1 and slots at 0, so three stars use slot 2. PrepareWinPanel relies
        // on the same shift and has no slot for 0 stars.
        wins.at(stars - 1).Note(
            [&] { winPanel.Create({.parent = &hidden}).Require<UI_WinPanel>().PrepareToShow(stars); });
    }
    hidden.Destroy();
}

void EndPanelsFactory::PrepareWinPanel(int stars) {
    RehearseEndings();
    PrepareOnly(wins.at(stars - 1));
}

void EndPanelsFactory::PrepareLosePanel(LoseType type) {
    RehearseEndings();
    PrepareOnly(losses.at(static_cast<int>(type)));
}

void EndPanelsFactory::PrepareOnly(const PreparedPictures& ending) {
    // First, as the endings share pictures.
    const auto forgetOthers = [&](const auto& endings) {
        for (const PreparedPictures& other : endings) {
            // Compared by address, so the ending passed in has to be the element of wins or losses
            // itself; with a copy, the original would be forgotten too.
            if (&other != &ending) other.Forget();
        }
    };
    forgetOthers(losses);
    forgetOthers(wins);
    ending.Prepare();
}

UI_LosePanel* EndPanelsFactory::CreateLosePanel(LoseType type, bool /*enableReviveButton*/,
                                                bool /*showSkipLevel*/) {
    const Template panel = GetLosePanel(type);
    return panel ? &panel.Create<UI_LosePanel>() : nullptr;
}

UI_WinPanel* EndPanelsFactory::CreateWinPanel(int /*stars*/) {
    return winPanel ? &winPanel.Create<UI_WinPanel>() : nullptr;
}

Template EndPanelsFactory::GetLosePanel(LoseType type) const {
    switch (type) {
        case LoseType::NoAmmo:
            return losePanelNoAmmo;
        case LoseType::HostageDead:
            return losePanelHostageDead;
    }
    return {};
}

}  // namespace gridlash
