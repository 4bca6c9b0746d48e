#include "app/ComponentList.h"

#include "engine/scene/ComponentRegistry.h"
#include "frame/audio/AudioController.h"
#include "frame/audio/PlaySound.h"
#include "frame/audio/SoundController.h"
#include "frame/core/BackManager.h"
#include "frame/core/Globals.h"
#include "frame/flow/LoadingSceneController.h"
#include "frame/language/LanguageController.h"
#include "frame/levels/GameModeDataManager.h"
#include "frame/levels/GameProgress.h"
#include "frame/profile/UserPreferences.h"
#include "frame/utilities/FPSDisplay.h"
#include "frame/utilities/SceneHelpers.h"
#include "gameplay/mechanisms/LaserEffector.h"
#include "services/analytics/SocialAnalyticsController.h"

namespace gridlash {

void RegisterGameComponents() {
    using ComponentRegistry::Add;

    // Frame
    Add<BackManager>();
    Add<Globals>();
    Add<UserPreferences>();
    Add<GameModeDataManager>();
    Add<GameProgress>();
    Add<LanguageController>();
    Add<DestroyObject>();
    Add<EnableOnAwake>();
    Add<EditorStaticBatching>();
    Add<EventCaller>();
    Add<RestartScene>();
    Add<Vector2Event>();
    Add<LoadingSceneController>();
    Add<SocialAnalyticsController>();
    Add<FPSDisplay>();

    // Sound
    Add<AudioController>();
    Add<PlaySound>();
    Add<SoundController>();

    // Level flow

    // Player, shots and effects

    // Enemies and ragdolls

    // Goals and props

    // Mechanisms
    Add<LaserEffector>();

    // Shared screen parts

    // Level screen and end panels

    // Menus

    // Skins

    // Achievements and cabinets

    // Loot boxes

    // Adverts

    // House adverts and cross-promotion

    // Other services
}

}  // namespace gridlash
