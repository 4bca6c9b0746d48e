/*
 * Ties the aim events to the clip events through two pieces of state: whether an aim is going on,
 * which decides if the hold may freeze the clip, and the running kick, which a new aim must stop.
 */
#pragma once

#include "frame/core/BulletType.h"
#include "gameplay/player/CharacterSkin.h"

namespace gridlash {

/// Plays the character's poses and sounds while the player aims and shoots.
class CharacterController : public Component {
public:
    static void Describe(Type<CharacterController>& type);

    void OnAimBegin(Vec2 point);
    void OnAimEnd(Vec2 point);
    void AnimationEvent(const std::string& entry, const ClipEvent& event);
    Routine KickAnimaton();

    BulletType bulletType = BulletType::Ball;

private:
    void OnCreate() override;
    void OnStart() override;

    void OnAimCancel();
    void ReturnToIdle();

    Handle<SkeletonAnimation> skeletonAnimation;
    Handle<CharacterSkin> characterSkin;
    RoutineHandle kick;
    bool aiming = false;
};

}  // namespace gridlash
