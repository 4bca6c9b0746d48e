#pragma once

#include "screens/common/FlyInPanel.h"

namespace gridlash {

/// A lesson that slides in before a level and leaves at the press of its button.
class TutorialController : public FlyInPanel {
public:
    static void Describe(Type<TutorialController>& type);

    void OnOkButtonPressed();
};

/// Pops its object in once the tutorial around it has arrived.
class HostagesTutorialController : public Component {
private:
    void OnStart() override;
    void UpdatePanel(float scale) { Owner().SetLocalScale(Vec2(scale)); }
};

}  // namespace gridlash
