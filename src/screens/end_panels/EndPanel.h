#pragma once

#include "engine/scene/Component.h"

namespace gridlash {

class CharacterSkin;

/// What the win and lose panels share: they count a finished game, and sell something for an advert.
class EndPanel : public Component {
public:
    static void Describe(Type<EndPanel>& type);

    /// On a panel that is built but hidden: has what it may show prepared at the sizes it will show it.
    virtual void PrepareToShow() = 0;

protected:
    /// The character in these poses included.
    void PrepareWithPoses(std::initializer_list<const char*> poses);

    /// Shows the `WatchAd` button if there is an advert to watch.
    void OfferAdvert();
    void StartRewardAdvert();
    /// Called once the advert that this panel started has closed.
    virtual void GrantReward() = 0;

    /// Does nothing in a scene without a character view.
    void SetPose(const std::string& animationName);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnRewaredAdWatched();

    Handle<Object> WatchAd;
    Handle<CharacterSkin> characterSkin;
    bool requestedAdWatch = false;
};

}  // namespace gridlash
