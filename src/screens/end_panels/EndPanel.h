#pragma once

#include "engine/render/Rehearsal.h"
#include "engine/scene/Component.h"

namespace gridlash {

class CharacterSkin;

/// What the win and lose panels share: they count a finished game, and sell something for an advert.
class EndPanel : public Component {
public:
    static void Describe(Type<EndPanel>& type);

protected:
    /// On a panel that is built but hidden below a holder: has what it will show prepared at the sizes it
    /// shows them, with what this ending of the level shows in place of what it does not (the parts left off,
    /// the pictures shown instead) and the character going through these poses.
    void PrepareToShow(Rehearsed ending);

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
