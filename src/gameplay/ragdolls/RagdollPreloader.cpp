/*
 * Creates a copy of each of the seven ragdoll templates under its own object and switches its
 * simulation off. OnStart does this once by itself, and PreloadAllRagdolls can also be called from
 * outside, which makes a further set each time.
 */
#include "gameplay/ragdolls/RagdollPreloader.h"

#include "frame/core/GameActions.h"
#include "gameplay/ragdolls/Ragdoll2D.h"

namespace gridlash {

void RagdollPreloader::Describe(Type<RagdollPreloader>& type) {
    type.Field("StandardRagdoll", &RagdollPreloader::StandardRagdoll);
    type.Field("ArmoredRagdoll", &RagdollPreloader::ArmoredRagdoll);
    type.Field("CoachRagdoll", &RagdollPreloader::CoachRagdoll);
    type.Field("GoalKeeperRagdoll", &RagdollPreloader::GoalKeeperRagdoll);
    type.Field("JudgeRagdoll", &RagdollPreloader::JudgeRagdoll);
    type.Field("SecurityRagdoll", &RagdollPreloader::SecurityRagdoll);
    type.Field("MascotRagdoll", &RagdollPreloader::MascotRagdoll);
    type.Operation("PreloadAllRagdolls", &RagdollPreloader::PreloadAllRagdolls);
}

void RagdollPreloader::OnCreate() {
    // Paired with the Remove in OnDisable, so that the event keeps no pointer to this object after
    // it is switched off.
    GameActions::OnLevelLoaded.Add({this, &RagdollPreloader::PreloadRagdollsForLevel});
}

void RagdollPreloader::OnStart() {
    PreloadAllRagdolls();
}

void RagdollPreloader::OnDisable() {
    GameActions::OnLevelLoaded.Remove({this, &RagdollPreloader::PreloadRagdollsForLevel});
}

void RagdollPreloader::PreloadAllRagdolls() {
    for (const Template* ragdoll : {&StandardRagdoll, &ArmoredRagdoll, &CoachRagdoll, &GoalKeeperRagdoll,
                                    &JudgeRagdoll, &SecurityRagdoll, &MascotRagdoll}) {
        ragdoll->Create<Ragdoll2D>({.parent = &Owner()}).SetSimulationActive(false);
    }
}

}  // namespace gridlash
