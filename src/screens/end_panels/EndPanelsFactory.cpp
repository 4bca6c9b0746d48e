#include "screens/end_panels/EndPanelsFactory.h"

#include "screens/end_panels/EndPanel.h"
#include "screens/end_panels/UI_LosePanel.h"
#include "screens/end_panels/UI_WinPanel.h"

namespace gridlash {

void EndPanelsFactory::Describe(Type<EndPanelsFactory>& type) {
    type.Field("losePanelNoAmmo", &EndPanelsFactory::losePanelNoAmmo);
    type.Field("losePanelHostageDead", &EndPanelsFactory::losePanelHostageDead);
    type.Field("winPanel", &EndPanelsFactory::winPanel);
}

void EndPanelsFactory::OnStart() {
    // While the level opens, rather than in the frame that ends it. Each panel is built below a hidden
    // object, where none of its parts comes to life, so that its pictures can be prepared.
    Object& hidden = Object::Create("(end panels, hidden)");
    hidden.SetActive(false);
    for (const Template* panel : {&losePanelNoAmmo, &losePanelHostageDead, &winPanel}) {
        if (*panel) panel->Create({.parent = &hidden}).Require<EndPanel>().PrepareToShow();
    }
    hidden.Destroy();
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
