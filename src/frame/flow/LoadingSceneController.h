#pragma once

#include "collections/cabinets/ListOfCabinets.h"
#include "engine/scene/Component.h"

namespace gridlash {

/// The launch: starts the outside services, creates the managers, loads the profile and opens the main menu.
class LoadingSceneController : public Component {
public:
    static void Describe(Type<LoadingSceneController>& type);

private:
    void OnStart() override;

    Routine Launch();
    void InitSingletons();
    void InitCloudGameService();
    void LoadAssetsData();

    bool receivedCloudCallback = false;
    Asset<gridlash::ListOfCabinets> ListOfCabinets;
};

}  // namespace gridlash
