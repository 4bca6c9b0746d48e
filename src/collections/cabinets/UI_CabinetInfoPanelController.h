#pragma once

#include "collections/cabinets/CabinetData.h"
#include "engine/scene/Template.h"
#include "engine/ui/Label.h"
#include "frame/core/BackManager.h"

namespace gridlash {

/// The pop-up that lists what the trophies in a cabinet were won for.
class UI_CabinetInfoPanelController : public Component, public IBackAction {
public:
    static void Describe(Type<UI_CabinetInfoPanelController>& type);

    void InitializePanel(const CabinetData& cabinetData);
    void OnCloseButtonPressed() { Owner().Destroy(); }
    void OnBackAction() override { OnCloseButtonPressed(); }

private:
    Template achievementPreviewPrefab;
    Handle<Label> cabinetName;
    Handle<RectTransform> scrollListTransform;
    Handle<Object> listOfAchievementsTransform;
};

}  // namespace gridlash
