/*
 * Brings the win panel in and lets its stars land in turn. SetValuesAndAnimate sets up the win and
 * starts two movements: the common entry by AnimateIN, and a linear tween of PoppingTween whose
 * value counts the stars landed so far. PartsLeftOffBy mirrors the choices made there, so that
 * preparation skips what this win will not show; a change to one needs the same change in the
 * other.
 */
#include "screens/end_panels/UI_WinPanelAnimation.h"

#include <array>
#include <ranges>

#include "engine/ui/Canvas.h"
#include "frame/audio/AudioController.h"

namespace gridlash {
namespace {

// In the order of Stars and of the landed flags in PoppingTween, which uses one index for all
// three.
constexpr std::array starSounds{"snd_star_1", "snd_star_2", "snd_star_3"};

}  // namespace

void UI_WinPanelAnimation::Describe(Type<UI_WinPanelAnimation>& type) {
    type.Extends<EndPanelAnimation>();
    type.Field("PoppingTime", &UI_WinPanelAnimation::PoppingTime);
    type.Field("PoppingDelay", &UI_WinPanelAnimation::PoppingDelay);
    type.Field("StripesWheels", &UI_WinPanelAnimation::StripesWheels);
    type.Field("Stars", &UI_WinPanelAnimation::Stars);
    type.Required("StarsContainer", &UI_WinPanelAnimation::StarsContainer);
    type.Required("starExplosionParticles", &UI_WinPanelAnimation::starExplosionParticles);
    type.Required("confettiStar2", &UI_WinPanelAnimation::confettiStar2);
    type.Required("confettiStar3", &UI_WinPanelAnimation::confettiStar3);
    type.State("starsCount", &UI_WinPanelAnimation::starsCount);
    type.State("StarsContainerPos", &UI_WinPanelAnimation::StarsContainerPos);
    type.State("star1Sound", &UI_WinPanelAnimation::star1Sound);
    type.State("star2Sound", &UI_WinPanelAnimation::star2Sound);
    type.State("star3Sound", &UI_WinPanelAnimation::star3Sound);
    type.Operation("SetValuesAndAnimate", &UI_WinPanelAnimation::SetValuesAndAnimate);
}

void UI_WinPanelAnimation::SetValuesAndAnimate(int stars) {
    starsCount = stars;
    StripesWheels.at(stars - 1)->Owner().SetActive(true);
    // Read before the entry moves the container, because SlidingTween scales this stored place; a
    // later reading could take a position halfway in for the final one.
    StarsContainerPos = StarsContainer->AnchoredPosition();
    SetStartingAnimationValues();
    // Hides the stars at double size during PoppingDelay, before the tween gives its first value.
    PoppingTween(0);

    if (stars == 3) confettiStar3->SetActive(true);
    if (stars == 2) confettiStar2->SetActive(true);
    AnimateIN();
    const auto count = static_cast<float>(stars);
    // Time grows with the count, so each star takes PoppingTime: at 0.28 s, three stars take 0.84
    // s. Linear easing keeps the shares equal.
    StartTween({.to = count, .time = count * PoppingTime, .delay = PoppingDelay, .ease = Ease::Linear},
               &UI_WinPanelAnimation::PoppingTween);
}

void UI_WinPanelAnimation::PrepareToShow(Rehearsed ending) {
    // Passed as a copy, since the loop below still asks the ending what it leaves off.
    EndPanelAnimation::PrepareToShow(ending);
    for (const Handle<CanvasGroup>& star : Stars) {
        // The burst that each star that comes gives as it lands.
        if (!ending.LeavesOff(star->Owner()))
            Canvas::PrepareToShow(starExplosionParticles.Create({&star->Owner()}));
    }
}

// With three wheels and three stars, a win of two leaves off the first and third wheels, the third
// star and confettiStar3.
std::vector<const Object*> UI_WinPanelAnimation::PartsLeftOffBy(int stars) const {
    std::vector<const Object*> leftOff;
    for (int count = 1; count <= static_cast<int>(StripesWheels.size()); ++count) {
        if (count != stars) leftOff.push_back(&StripesWheels.at(count - 1)->Owner());
    }
    // The stars that a win does not bring never come in.
    for (const Handle<CanvasGroup>& star : Stars | std::views::drop(stars)) leftOff.push_back(&star->Owner());
    if (stars != 2) leftOff.push_back(&*confettiStar2);
    if (stars != 3) leftOff.push_back(&*confettiStar3);
    return leftOff;
}

void UI_WinPanelAnimation::SlidingTween(float progress) {
    EndPanelAnimation::SlidingTween(progress);
    // Moves the container from zero to its stored place; the clamp holds it there should the
    // progress go beyond 1.
    StarsContainer->SetAnchoredPosition(StarsContainerPos * Clamp01(progress));
}

void UI_WinPanelAnimation::PoppingTween(float starsIn) {
    for (CanvasGroup* wheel : StripesWheels) wheel->alpha = Clamp01(starsIn);

    const std::array hasLanded{&star1Sound, &star2Sound, &star3Sound};
    for (std::size_t index = 0; index < hasLanded.size(); ++index) {
        CanvasGroup& star = *Stars.at(index);
        // Each star has its own unit of starsIn. At 1.5 the first is at 1, fully in at normal
        // size; the second at 0.5, half faded in at scale 1.5; the third at 0, invisible at scale
        // 2.
        const float progress = Clamp01(starsIn - static_cast<float>(index));
        star.alpha = progress;
        star.Owner().SetLocalScale(Vec2(2 - progress));
        // The exchange runs only once the star is fully in, and returns the old flag while setting
        // it. The burst and sound therefore come on the first such call and not on the later ones,
        // where progress stays at 1.
        if (progress < 1 || std::exchange(*hasLanded[index], true)) continue;
        starExplosionParticles.Create({&star.Owner()});
        AudioController::instance()->Play(starSounds[index]);
    }
    SetGlow(starsIn);
}

}  // namespace gridlash
