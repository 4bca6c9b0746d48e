/*
 * When its object is created, looks for a CharacterController and takes from it the player object
 * and the bullet type that the level reports.
 */
#include "frame/flow/LevelPrefabData.h"

#include "gameplay/player/CharacterController.h"

namespace gridlash {

void LevelPrefabData::Describe(Type<LevelPrefabData>& type) {
    type.State("bulletType", &LevelPrefabData::bulletType);
    type.Field("levelSize", &LevelPrefabData::levelSize);
    type.Field("cameraFitter", &LevelPrefabData::cameraFitter);
    type.Field("playerObject", &LevelPrefabData::playerObject);
}

void LevelPrefabData::OnCreate() {
    const auto* character = (playerObject ? *playerObject : Owner()).GetInChildren<CharacterController>();
    if (!character) {
        // Without a character both members keep what they had, so bulletType stays Ball unless
        // something else set it.
        Log::Warning("There is no player object assign in Level Prefab Data!");
        return;
    }
    // The handle ends on the object that carries the character, which may be a child of the one
    // assigned.
    playerObject = &character->Owner();
    bulletType = character->bulletType;
}

}  // namespace gridlash
