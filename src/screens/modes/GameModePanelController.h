#pragma once

#include "frame/core/BackManager.h"
#include "screens/common/SlidingPanel.h"

namespace gridlash {

/// The full-screen list of the game's modes.
class GameModePanelController : public SlidingPanel, public IBackAction {
public:
    static void Describe(Type<GameModePanelController>& type);

    /// Also the close button.
    void OnBackAction() override;

private:
    void OnCreate() override { BackManager::instance()->RegisterObject(this); }
    void OnStart() override;
};

}  // namespace gridlash
