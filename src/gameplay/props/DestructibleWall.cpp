/*
 * Counts down ball hits and shows the remainder on a text below the wall. The last hit leads to
 * DestroyWall, which can also be called directly, whatever health is left.
 */
#include "gameplay/props/DestructibleWall.h"

#include "engine/physics/Contact.h"
#include "frame/audio/AudioController.h"
#include "frame/core/GameData.h"

namespace gridlash {
namespace {

constexpr int textSortingOrder = 50;
constexpr float effectSeconds = 2;

}  // namespace

void DestructibleWall::Describe(Type<DestructibleWall>& type) {
    type.Field("wallHealth", &DestructibleWall::wallHealth);
    type.Field("destructionParticles", &DestructibleWall::destructionParticles);
    type.State("text", &DestructibleWall::text);
    type.Operation("DestroyWall", &DestructibleWall::DestroyWall);
}

void DestructibleWall::OnCreate() {
    text = Owner().GetInChildren<WorldText>();
    // Checked here because ShowHealth uses the text without a test of its own.
    if (!text) throw ContentError("{}: a DestructibleWall needs a WorldText below it", Owner().Path());
    text->sortingOrder = textSortingOrder;
    ShowHealth();
}

void DestructibleWall::OnContactBegin(const Contact& contact) {
    if (Owner().IsDoomed() || contact.OtherLayer() != GameData::BULLET_LAYER()) return;
    AudioController::instance()->Play("snd_hit_metal_box");
    // With a health of 3 the label goes 3, 2, 1 and the third hit destroys the wall. That hit
    // plays the hit sound and the destruction sound.
    if (--wallHealth <= 0) {
        DestroyWall();
    } else {
        ShowHealth();
    }
}

void DestructibleWall::DestroyWall() {
    if (Owner().IsDoomed()) return;
    AudioController::instance()->Play("snd_hit_metal_box_destroy");
    if (destructionParticles) {
        // The effect is an object of its own and outlasts the wall, so it needs its own timed
        // removal.
        destructionParticles.Create({.position = Owner().Position()}).DestroyAfter(effectSeconds);
    }
    Owner().Destroy();
}

void DestructibleWall::ShowHealth() {
    text->text = std::to_string(wallHealth);
}

}  // namespace gridlash
