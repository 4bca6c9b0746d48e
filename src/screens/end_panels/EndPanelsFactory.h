#pragma once

#include <array>

#include "engine/render/PreparedPictures.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "frame/levels/LevelData.h"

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

    /// Once it is known how the level may end: has the pictures of that ending's panel prepared, and lets
    /// go of those prepared for another ending and not shown.
    void PrepareWinPanel(int stars);
    void PrepareLosePanel(LoseType type);

private:
    void OnStart() override;
    /// While the level opens, rather than in a frame of its play: notes what each ending's panel shows.
    void RehearseEndings();
    void PrepareOnly(const PreparedPictures& ending);

    Template losePanelNoAmmo;
    Template losePanelHostageDead;
    Template winPanel;
    bool rehearsed = false;
    std::array<PreparedPictures, 2> losses;
    /// By the number of stars, from one.
    std::array<PreparedPictures, maxLevelStars> wins;
};

}  // namespace gridlash
