#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace gridlash {

class LevelPrefabData;

/// Makes one of each ragdoll when a level starts, so that the first knock-out has no files to read.
/// The copies stay, frozen: keep its object out of view.
class RagdollPreloader : public Component {
public:
    static void Describe(Type<RagdollPreloader>& type);

    void PreloadAllRagdolls();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;

    /// No level needs more than the common set.
    void PreloadRagdollsForLevel(LevelPrefabData& /*level*/) {}

    Template StandardRagdoll;
    Template ArmoredRagdoll;
    Template CoachRagdoll;
    Template GoalKeeperRagdoll;
    Template JudgeRagdoll;
    Template SecurityRagdoll;
    Template MascotRagdoll;
};

}  // namespace gridlash
