#pragma once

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

    bool receivedCloudCallback = false;
};

}  // namespace gridlash
