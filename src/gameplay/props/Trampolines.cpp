/*
 * Sizes two kinds of trampoline and shows their recoil; neither applies any force here. Both clamp
 * a requested width and pass it on to their pictures and colliders, so what is seen and what is
 * touched stay equally wide. One answers a contact with an animation and a sound, the other
 * answers a trigger by swapping sprites in a short routine.
 */
#include "gameplay/props/Trampolines.h"

#include "engine/physics/Contact.h"
#include "frame/audio/AudioController.h"

namespace gridlash {
namespace {

/// What arrives no faster than this does not bounce.
constexpr float restingSpeed = 0.5f;
// How long the squashed picture stays up during a bounce.
constexpr float squashSeconds = 0.1f;

// Works on renderers and colliders alike, as both have Size and SetSize; the height is read back
// and kept.
template <class Sized>
void SetWidth(Sized& sized, float width) {
    sized.SetSize({width, sized.Size().y});
}

}  // namespace

void TrampolineBehaviour::Describe(Type<TrampolineBehaviour>& type) {
    type.Field("minTrampolineSize", &TrampolineBehaviour::minTrampolineSize);
    type.Field("maxTrampolineSize", &TrampolineBehaviour::maxTrampolineSize);
    type.Field("trampolineSize", &TrampolineBehaviour::trampolineSize);
    type.Field("topSpriteSizeOffset", &TrampolineBehaviour::topSpriteSizeOffset);
    type.Field("springSpriteSizeOffset", &TrampolineBehaviour::springSpriteSizeOffset);
    type.Required("bouncyCollider", &TrampolineBehaviour::bouncyCollider);
    type.Required("topSpriteRenderer", &TrampolineBehaviour::topSpriteRenderer);
    type.Required("frameSpriteRenderer", &TrampolineBehaviour::frameSpriteRenderer);
    type.Required("springSpriteRenderer", &TrampolineBehaviour::springSpriteRenderer);
    type.Required("animator", &TrampolineBehaviour::animator);
    type.State("_topSpriteStartPosition", &TrampolineBehaviour::_topSpriteStartPosition);
    type.Operation("SetSize", &TrampolineBehaviour::SetSize);
}

void TrampolineBehaviour::OnStart() {
    SetSize(trampolineSize);
    _topSpriteStartPosition = topSpriteRenderer->Owner().LocalPosition();
}

// The clamped width is stored, not the requested one: with the default limits of 2 and 7, the
// default 1.2 becomes 2. The frame and the collider take exactly that width, while the top and the
// springs add their offsets, so an offset of 0.5 makes a picture 2.5 wide.
void TrampolineBehaviour::SetSize(float newSize) {
    trampolineSize = glm::clamp(newSize, minTrampolineSize, maxTrampolineSize);
    SetWidth(*topSpriteRenderer, trampolineSize + topSpriteSizeOffset);
    SetWidth(*frameSpriteRenderer, trampolineSize);
    SetWidth(*springSpriteRenderer, trampolineSize + springSpriteSizeOffset);
    SetWidth(*bouncyCollider, trampolineSize);
}

void TrampolineBehaviour::OnContactBegin(const Contact& contact) {
    if (contact.Speed() <= restingSpeed) return;
    animator->SetTrigger("Bounce");
    AudioController::instance()->Play("snd_trampoline_jump");
}

void TrampolinePelmar::Describe(Type<TrampolinePelmar>& type) {
    type.Field("trampolineSize", &TrampolinePelmar::trampolineSize);
    type.Field("minTrampolineSize", &TrampolinePelmar::minTrampolineSize);
    type.Field("maxTrampolineSize", &TrampolinePelmar::maxTrampolineSize);
    type.Field("bounceOffset", &TrampolinePelmar::bounceOffset);
    type.Field("NormalSprite", &TrampolinePelmar::NormalSprite);
    type.Field("SquashedSprite", &TrampolinePelmar::SquashedSprite);
    type.State("isBouncing", &TrampolinePelmar::isBouncing);
    type.Operation("SetSize", &TrampolinePelmar::SetSize);
}

void TrampolinePelmar::OnCreate() {
    SRenderer = Owner().GetInChildren<SpriteRenderer>();
    bouncingCollider = Owner().GetInChildren<BoxCollider>();
    for (BoxCollider* box : Owner().GetAllInChildren<BoxCollider>()) {
        // The first trigger found is kept and later ones are ignored.
        if (box->IsTrigger() && !detectionCollider) detectionCollider = box;
    }
    // Comes last because SetSize uses the renderer and both colliders found above.
    SetSize(trampolineSize);
}

void TrampolinePelmar::SetSize(float newSize) {
    trampolineSize = glm::clamp(newSize, minTrampolineSize, maxTrampolineSize);
    SetWidth(*SRenderer, trampolineSize);
    SetWidth(*bouncingCollider, trampolineSize);
    SetWidth(*detectionCollider, trampolineSize);
}

// Judges a landing by the body's own speed in any direction. Colliders without a body are ignored.
void TrampolinePelmar::OnTriggerEnter(Collider& other) {
    const Rigidbody* body = other.Body();
    if (!body) return;
    if (glm::length(body->Velocity()) <= restingSpeed) {
        SRenderer->sprite = SquashedSprite;
    } else if (!isBouncing) {
        // Only one bounce runs at a time. If a second landing 0.05 seconds in started its own
        // routine, the first would still restore the normal picture at 0.1 and cut the second
        // squash short.
        StartRoutine(Bounce());
    }
}

Routine TrampolinePelmar::Bounce() {
    // Set before the wait, so that OnTriggerEnter sees it while the routine is suspended.
    isBouncing = true;
    SRenderer->sprite = SquashedSprite;
    co_await Seconds(squashSeconds);
    SRenderer->sprite = NormalSprite;
    isBouncing = false;
}

}  // namespace gridlash
