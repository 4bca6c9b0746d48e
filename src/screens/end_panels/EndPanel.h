#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace gridlash {

class CharacterSkin;

/// What the win and lose panels share: they count a finished game, and sell something for an advert.
class EndPanel : public Component {
public:
    static void Describe(Type<EndPanel>& type);

protected:
    /// On a panel that is built but hidden below a holder: has what it will show prepared at the sizes it
    /// shows them, the character in these poses included. The parts left off are those that this ending of
    /// the level does not show; they are moved out to the holder.
    void PrepareToShow(std::initializer_list<const char*> poses, const std::vector<Object*>& leftOff);

    /// Shows the `WatchAd` button if there is an advert to watch.
    void OfferAdvert();
    /// False when there is no advert to show.
    bool StartRewardAdvert();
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
