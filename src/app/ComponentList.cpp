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
#include "screens/common/CanvasPanelAnimation.h"
#include "screens/common/CanvasScalerMatchToAspectRation.h"
#include "screens/common/CustomElementScaler.h"
#include "screens/common/FitRectToChild.h"
#include "screens/common/LoadingCanvasController.h"
#include "screens/common/NotchAdjustments.h"
#include "screens/common/PopUpPanelAnimator.h"
#include "screens/common/SmallPanelBehavior.h"
#include "screens/common/UI_FoldoutPanel.h"
#include "screens/common/UI_RotatingElement.h"
#include "screens/common/UI_SquishingTransform.h"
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
    Add<LoadingCanvasController>();
    Add<CanvasPanelAnimation>();
    Add<PopUpPanelAnimator>();
    Add<SmallPanelBehavior>();
    Add<CanvasScalerMatchToAspectRation>();
    Add<CustomElementScaler>();
    Add<CustomElementScalerThickAndThin>();
    Add<FitRectToChild>();
    Add<LevelPickerNotchAdjustment>();
    Add<MainMenuLogoNotchAdjustment>();
    Add<GameRoomUINotchAdjustment>();
    Add<UI_FoldoutPanel>();
    Add<UI_RotatingElement>();
    Add<UI_SquishingTransform>();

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
