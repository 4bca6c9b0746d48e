#pragma once

#include "engine/scene/Component.h"
#include "frame/utilities/SceneReference.h"

namespace gridlash {

/// Puts the banner up in the level scene and leaves it there from one level to the next. It steps aside while
/// the player is asked for a rating.
class GameRoomBannerAds : public Component {
public:
    static void Describe(Type<GameRoomBannerAds>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    Routine ShowBannerSoon();
    void OnRateAppPanelCreated();
    Routine ShowBannerAfterRating();
    void HideBannerPlacement();
    void OnSceneChange(const std::string& scene);

    SceneReference GameRoomScene;
    bool hideOnDisable = false;
};

}  // namespace gridlash
