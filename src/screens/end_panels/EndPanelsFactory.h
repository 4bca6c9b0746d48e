#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace gridlash {

class UI_LosePanel;
class UI_WinPanel;

/// Creates the panels that close a level; the caller then initialises them.
class EndPanelsFactory : public Component {
public:
    enum class LoseType { NoAmmo = 0, HostageDead = 1 };

    static void Describe(Type<EndPanelsFactory>& type);

    /// These two give nothing when the template is not set. Only the lose type makes a difference.
    UI_LosePanel* CreateLosePanel(LoseType type, bool enableReviveButton, bool showSkipLevel);
    UI_WinPanel* CreateWinPanel(int stars);

    Template GetLosePanel(LoseType type) const;

private:
    void OnStart() override;

    Template losePanelNoAmmo;
    Template losePanelHostageDead;
    Template winPanel;
};

}  // namespace gridlash
