#pragma once

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"

namespace gridlash {

/// A trampoline on springs. The bounce is its collider's material; this sizes it and shows the recoil.
class TrampolineBehaviour : public Component {
public:
    static void Describe(Type<TrampolineBehaviour>& type);

    /// The width, kept within the limits.
    void SetSize(float newSize);
    float MinTrampolineSize() const { return minTrampolineSize; }
    float MaxTrampolineSize() const { return maxTrampolineSize; }

private:
    void OnStart() override;
    void OnContactBegin(const Contact& contact) override;

    float minTrampolineSize = 2;
    float maxTrampolineSize = 7;
    float trampolineSize = 1.2f;

    /// How much wider than the frame these two pictures are.
    float topSpriteSizeOffset = 0;
    float springSpriteSizeOffset = 0;

    Handle<BoxCollider> bouncyCollider;
    Handle<SpriteRenderer> topSpriteRenderer;
    Handle<SpriteRenderer> frameSpriteRenderer;
    Handle<SpriteRenderer> springSpriteRenderer;
    Handle<Animator> animator;
    Vec2 _topSpriteStartPosition{0};
};

/// A bouncy cushion that looks squashed for a moment when something lands on it.
class TrampolinePelmar : public Component {
public:
    static void Describe(Type<TrampolinePelmar>& type);

    /// The width, kept within the limits.
    void SetSize(float newSize);
    float TrampolineSize() const { return trampolineSize; }

private:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
    Routine Bounce();

    float trampolineSize = 1;
    float minTrampolineSize = 1.2f;
    float maxTrampolineSize = 5;
    float bounceOffset = 0.1f;
    Sprite NormalSprite;
    Sprite SquashedSprite;

    Handle<SpriteRenderer> SRenderer;
    Handle<BoxCollider> detectionCollider;
    Handle<BoxCollider> bouncingCollider;
    bool isBouncing = false;
};

}  // namespace gridlash
