#pragma once

#include "engine/ui/Label.h"

namespace gridlash {

/// A developer's panel for trying the cloud game service by hand.
class CloudServiceTester : public Component {
public:
    static void Describe(Type<CloudServiceTester>& type);

    void LoginOrLogout();
    void SaveGame();
    void LoadGame();
    void ShowSavedGames();
    void ShowAchivements();
    void SyncWithCloudService();
    void LogMessage(const std::string& msg) const;

private:
    void OnStart() override;
    void OnSignIn(bool success);
    void ShowSignInState();

    Handle<Label> loginText;
};

}  // namespace gridlash
