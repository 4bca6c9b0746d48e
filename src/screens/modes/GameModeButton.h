#pragma once

#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "frame/levels/GameMode.h"

namespace gridlash {

/// A mode's button on the main menu, with a badge that shows its price in stars while it is locked.
class GameModeButton : public Component {
public:
    static void Describe(Type<GameModeButton>& type);

    void SetUnlocked(bool unlock, bool withExplosion);
    /// Stays locked for a moment, then bursts open.
    Routine UnlockExplosionAnimation();

    GameMode gameMode = GameMode::Non;

private:
    void OnCreate() override { modeButton = &Require<Button>(); }
    void ShowOpen(bool open);

    Handle<RectTransform> starsRequired;
    Handle<ParticleSystem> explosionParticles;
    Handle<Button> modeButton;
};

}  // namespace gridlash
