#pragma once

#include "engine/animation/SkeletonAnimation.h"

namespace gridlash {

/// Makes the figure look where the player aims. To face backwards it steps round to the other side of
/// the shoot point, if there is room to stand there. Only the picture moves: shots are not affected.
class CharacterFacing : public Component {
public:
    static void Describe(Type<CharacterFacing>& type);

private:
    void OnCreate() override;
    void OnFrame() override;

    void LookAt(Vec2 point);
    void LookAhead() { wantedHeadTurn = 0; }

    /// Where the feet are when facing that way, in the character's own coordinates.
    Vec2 StandingSpot(float direction) const;
    bool HasRoomAt(Vec2 localSpot) const;

    Handle<SkeletonAnimation> figure;
    Handle<Object> shootPoint;

    /// 1 for the way the level placed it, -1 for turned round.
    float facing = 1;
    float headTurn = 0;
    float wantedHeadTurn = 0;
};

}  // namespace gridlash
