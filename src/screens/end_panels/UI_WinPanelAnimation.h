#pragma once

#include <vector>

#include "engine/scene/Template.h"
#include "screens/end_panels/EndPanelAnimation.h"

namespace gridlash {

/// The win panel's entry, in which the stars land one after another.
class UI_WinPanelAnimation : public EndPanelAnimation {
public:
    static void Describe(Type<UI_WinPanelAnimation>& type);

    /// `stars` is 1, 2 or 3.
    void SetValuesAndAnimate(int stars);

    /// The burst of each star that the win brings too.
    void PrepareToShow(Rehearsed ending) override;
    /// What a win with that many stars does not show.
    std::vector<const Object*> PartsLeftOffBy(int stars) const;

private:
    void SlidingTween(float progress) override;
    /// Each star takes one unit of `starsIn`.
    void PoppingTween(float starsIn);

    int starsCount = 1;
    float PoppingTime = 0.28f;
    float PoppingDelay = 0.3f;
    std::vector<Handle<CanvasGroup>> StripesWheels;
    std::vector<Handle<CanvasGroup>> Stars;
    Handle<RectTransform> StarsContainer;
    Vec2 StarsContainerPos{0};
    bool star1Sound = false;
    bool star2Sound = false;
    bool star3Sound = false;
    Template starExplosionParticles;
    Handle<Object> confettiStar2;
    Handle<Object> confettiStar3;
};

}  // namespace gridlash
