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
    // While the level opens, rather than in the frame that ends it.
    for (const Template* panel : {&losePanelNoAmmo, &losePanelHostageDead, &winPanel}) panel->Preload();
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
