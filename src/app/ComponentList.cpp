/*
 * Registers the game's component types, one ComponentRegistry::Add call for each. App's
 * constructor calls the function after Device::Start and before the first Scene::Load, so the list
 * is complete when the first scene is loaded. There are no branches and no options: the advert,
 * house advert and testing types are registered on every run, whatever the settings say. The
 * groups follow the subject, not the folders of the headers. Several types come from a header with
 * another name, so an include that matches no Add line may still be needed.
 */
#include "app/ComponentList.h"

#include "collections/achievements/AchievementsEventHandler.h"
#include "collections/achievements/AchievementsManager.h"
#include "collections/achievements/AchievmentsButton.h"
#include "collections/achievements/LevelHard23AchievementController.h"
#include "collections/achievements/SelfshotAchievementController.h"
#include "collections/achievements/TrophiesPanelController.h"
#include "collections/achievements/TrophiesShelf.h"
#include "collections/achievements/TrophyButton.h"
#include "collections/achievements/UI_AchievementElementController.h"
#include "collections/achievements/UI_AchievementPanelController.h"
#include "collections/achievements/UI_AchievementUnlocked.h"
#include "collections/achievements/UI_AchievmentElementAnimation.h"
#include "collections/cabinets/UI_CabinetController.h"
#include "collections/cabinets/UI_CabinetInfoPanelController.h"
#include "collections/cabinets/UI_TrophySlot.h"
#include "collections/loot_boxes/LootBoxController.h"
#include "collections/loot_boxes/LootBoxDropPanel.h"
#include "collections/loot_boxes/LootBoxPreviewPanel.h"
#include "collections/loot_boxes/LootBoxSlotsManager.h"
#include "collections/loot_boxes/LootBoxesManager.h"
#include "collections/skins/SkinButton.h"
#include "collections/skins/SkinLotteryButton.h"
#include "collections/skins/SkinTypeButton.h"
#include "collections/skins/SkinsButton.h"
#include "collections/skins/SkinsManager.h"
#include "collections/skins/SkinsMenu.h"
#include "collections/skins/UI_CabinetRewardPanelController.h"
#include "engine/scene/ComponentRegistry.h"
#include "frame/audio/AudioController.h"
#include "frame/audio/PlaySound.h"
#include "frame/audio/SoundController.h"
#include "frame/core/BackManager.h"
#include "frame/core/Globals.h"
#include "frame/flow/BonusGameController.h"
#include "frame/flow/GameController.h"
#include "frame/flow/LevelPrefabData.h"
#include "frame/flow/LoadingSceneController.h"
#include "frame/language/LanguageBasedSprite.h"
#include "frame/language/LanguageController.h"
#include "frame/language/TranslatedTexts.h"
#include "frame/levels/FitCameraWidth.h"
#include "frame/levels/GameModeDataManager.h"
#include "frame/levels/GameProgress.h"
#include "frame/levels/LevelBackgroundManager.h"
#include "frame/profile/UserPreferences.h"
#include "frame/utilities/FPSDisplay.h"
#include "frame/utilities/SceneHelpers.h"
#include "gameplay/effects/AttachmentsSetter.h"
#include "gameplay/effects/BoxGraphicDetails.h"
#include "gameplay/effects/EmmiterFollower.h"
#include "gameplay/effects/MakeMaterialCopy.h"
#include "gameplay/effects/ParticleDetacher.h"
#include "gameplay/effects/RocketFiredEffectController.h"
#include "gameplay/effects/SpriteDisapearer.h"
#include "gameplay/enemies/AnimationEvents.h"
#include "gameplay/enemies/ArmoredEnemy.h"
#include "gameplay/enemies/BlockerEnemy.h"
#include "gameplay/enemies/EnemiesShotWithOneBullet.h"
#include "gameplay/enemies/EnemiesSkinsSetter.h"
#include "gameplay/enemies/EnemyAnimation.h"
#include "gameplay/enemies/EnemySkin.h"
#include "gameplay/enemies/EnemyTriggerCollider.h"
#include "gameplay/enemies/JudgeController.h"
#include "gameplay/enemies/MedicEnemy.h"
#include "gameplay/enemies/NPCEntity.h"
#include "gameplay/enemies/ReflectShield.h"
#include "gameplay/enemies/RunnerEnemy.h"
#include "gameplay/enemies/StandardEnemy.h"
#include "gameplay/goals/BallTarget.h"
#include "gameplay/goals/BalloonBehaviour.h"
#include "gameplay/goals/EffectsSpawner.h"
#include "gameplay/mechanisms/AppearingPhysicalObject.h"
#include "gameplay/mechanisms/BulletTrigger.h"
#include "gameplay/mechanisms/ButtonBehaviour.h"
#include "gameplay/mechanisms/Cannon.h"
#include "gameplay/mechanisms/CirclePathCreator.h"
#include "gameplay/mechanisms/CollectibleCoinBehaviour.h"
#include "gameplay/mechanisms/DespawningBlockBehaviour.h"
#include "gameplay/mechanisms/DestructableButton.h"
#include "gameplay/mechanisms/ElectricArc.h"
#include "gameplay/mechanisms/ElectricWall.h"
#include "gameplay/mechanisms/ElectricWallSegment.h"
#include "gameplay/mechanisms/GravityFieldAnimation.h"
#include "gameplay/mechanisms/GravityFieldBehaviour.h"
#include "gameplay/mechanisms/Guideway.h"
#include "gameplay/mechanisms/GuidewayAnimation.h"
#include "gameplay/mechanisms/GuidewayWalker.h"
#include "gameplay/mechanisms/LaserBehaviour.h"
#include "gameplay/mechanisms/LaserEffector.h"
#include "gameplay/mechanisms/Lever.h"
#include "gameplay/mechanisms/MagnetBehaviour.h"
#include "gameplay/mechanisms/PillarBehaviour.h"
#include "gameplay/mechanisms/PlatformBehaviour.h"
#include "gameplay/mechanisms/PrismaticWall.h"
#include "gameplay/mechanisms/PropsTimeTrigger.h"
#include "gameplay/mechanisms/RemovableBlockade.h"
#include "gameplay/mechanisms/RiderGrip.h"
#include "gameplay/mechanisms/SpawningBlockBehaviour.h"
#include "gameplay/mechanisms/Spikes.h"
#include "gameplay/mechanisms/Sprinkler.h"
#include "gameplay/mechanisms/TimedButton.h"
#include "gameplay/player/BallSpriteAdjuster.h"
#include "gameplay/player/CharacterAnimations.h"
#include "gameplay/player/CharacterController.h"
#include "gameplay/player/CharacterFacing.h"
#include "gameplay/player/CharacterLifes.h"
#include "gameplay/player/CharacterRenderer.h"
#include "gameplay/player/CharacterShootingArc.h"
#include "gameplay/player/CharacterShootingLine.h"
#include "gameplay/player/CharacterSkin.h"
#include "gameplay/player/InputAimer.h"
#include "gameplay/player/InputController.h"
#include "gameplay/props/BeamLook.h"
#include "gameplay/props/CannonBall.h"
#include "gameplay/props/DestructibleBox.h"
#include "gameplay/props/DestructibleWall.h"
#include "gameplay/props/ExplosionBox.h"
#include "gameplay/props/ImpactSounds.h"
#include "gameplay/props/PinnedPhysicalObject.h"
#include "gameplay/props/RocketBehaviour.h"
#include "gameplay/props/Rope.h"
#include "gameplay/props/TerrainLook.h"
#include "gameplay/props/Trampolines.h"
#include "gameplay/ragdolls/EnemyWound.h"
#include "gameplay/ragdolls/HealthPack.h"
#include "gameplay/ragdolls/HitEmmiter.h"
#include "gameplay/ragdolls/Ragdoll2D.h"
#include "gameplay/ragdolls/RagdollBone.h"
#include "gameplay/ragdolls/RagdollPreloader.h"
#include "gameplay/ragdolls/WoundsManager.h"
#include "gameplay/shots/BallBehaviour.h"
#include "gameplay/shots/BulletPath.h"
#include "gameplay/shots/BulletPathChanger.h"
#include "gameplay/shots/Explodable.h"
#include "gameplay/shots/GrenadeBehaviour.h"
#include "gameplay/shots/GrenadeCountdown.h"
#include "platform/AdvertMediation.h"
#include "platform/PlaceholderAdvert.h"
#include "screens/common/CanvasPanelAnimation.h"
#include "screens/common/CanvasScalerMatchToAspectRation.h"
#include "screens/common/CustomElementScaler.h"
#include "screens/common/FitRectToChild.h"
#include "screens/common/LoadingCanvasController.h"
#include "screens/common/NotchAdjustments.h"
#include "screens/common/PopUpPanelAnimator.h"
#include "screens/common/SavingFailureNotice.h"
#include "screens/common/SmallPanelBehavior.h"
#include "screens/common/UI_FoldoutPanel.h"
#include "screens/common/UI_RotatingElement.h"
#include "screens/common/UI_SquishingTransform.h"
#include "screens/currency/CoinTrail.h"
#include "screens/currency/CoinsCounter.h"
#include "screens/currency/MoneyPanelController.h"
#include "screens/currency/UI_WatchAdButton.h"
#include "screens/end_panels/UI_LosePanel.h"
#include "screens/end_panels/UI_LosePanelAnimation.h"
#include "screens/end_panels/UI_WinPanel.h"
#include "screens/end_panels/UI_WinPanelAnimation.h"
#include "screens/level/GameRoomUIController.h"
#include "screens/level/KillingSpreeGameRoomUIController.h"
#include "screens/level/LevelInfoPanel.h"
#include "screens/level/TutorialController.h"
#include "screens/menu/MainMenuController.h"
#include "screens/menu/OptionsPanelController.h"
#include "screens/menu/TopMenuBehaviour.h"
#include "screens/modes/GameModeButton.h"
#include "screens/modes/GameModePanelButton.h"
#include "screens/modes/GameModePanelController.h"
#include "screens/modes/ModeStarsCounter.h"
#include "screens/modes/ModeTutorialPanels.h"
#include "screens/modes/ModeUnlockedFactory.h"
#include "screens/modes/ModeUnlockedPanelController.h"
#include "screens/picker/UI_LevelPicker.h"
#include "screens/picker/UI_LevelSection.h"
#include "screens/picker/UI_LevelTile.h"
#include "screens/picker/UI_LevelTileContainer.h"
#include "screens/picker/UI_WorldBegin.h"
#include "services/adverts/AdsController.h"
#include "services/adverts/CoinsForAdsButtonController.h"
#include "services/adverts/GameRoomBannerAds.h"
#include "services/adverts/MediationAdsManager.h"
#include "services/adverts/WatchV4VCAdButton.h"
#include "services/analytics/SocialAnalyticsController.h"
#include "services/cloud/CloudServiceTester.h"
#include "services/consent/RODOCancelConsentSucessfully.h"
#include "services/consent/RODOInfoPanelController.h"
#include "services/consent/RODOPrivacyMenu.h"
#include "services/cross_promotion/FullScreenAd.h"
#include "services/cross_promotion/NetworkAdsManager.h"
#include "services/cross_promotion/SpecialBannerAd.h"
#include "services/house_ads/HouseAdsManager.h"
#include "services/house_ads/HouseAdsPlacement.h"
#include "services/house_ads/demos/GetVideoFromUrlAndPlay.h"
#include "services/house_ads/demos/WebView.h"
#include "services/house_ads/views/BannerHouseAd.h"
#include "services/house_ads/views/InterstitialHouseAd.h"
#include "services/house_ads/views/RenderTextureGUI.h"
#include "services/house_ads/views/VideoAd.h"
#include "services/http/HttpRequester.h"
#include "services/http/LittleHttpNetworkRequester.h"
#include "services/rating/RateAppPanelController.h"
#include "services/reminders/AttendanceNotificationsManager.h"
#include "services/reminders/NotificationManager.h"

namespace gridlash {

// A new component takes two edits: the include above and a line in the group it fits best. The
// compiler does not connect the two, so an include without its Add line still builds and leaves
// the type out of the registry. Each call passes a type and nothing else; there is no name or
// setting to keep in step here, but renaming a class means renaming it in this list.
void RegisterGameComponents() {
    using ComponentRegistry::Add;

    // Frame
    Add<BackManager>();
    Add<Globals>();
    Add<UserPreferences>();
    // AchievementsEventHandler takes the worlds and levels of a mode from this component's
    // instance(), and the best scores from that of GameProgress on the next line. Its star totals
    // need both.
    Add<GameModeDataManager>();
    Add<GameProgress>();
    Add<LanguageController>();
    // This type and the next five have no header of their own name among the includes. Look for
    // the declaration by class name before dropping an include such as SceneHelpers.h that seems
    // to serve no line.
    Add<DestroyObject>();
    Add<EnableOnAwake>();
    // No preprocessor condition surrounds this line, so the type is registered with the rest in
    // the running game, whatever its name suggests.
    Add<EditorStaticBatching>();
    Add<EventCaller>();
    Add<RestartScene>();
    Add<Vector2Event>();
    Add<LoadingSceneController>();
    // The header lies in services/analytics, yet the type is registered with the frame, not with
    // the other services near the end.
    Add<SocialAnalyticsController>();
    Add<FPSDisplay>();
    // Three text components, each a type of its own with its own call. TranslatedTexts.h is the
    // include to look at first, as none of the three names has a header.
    Add<GetTranslatedText>();
    Add<GetRawTranslatedText>();
    Add<GetHomeAdsTranslatedText>();
    Add<LanguageBasedSprite>();

    // Sound
    Add<AudioController>();
    // The sound components are registered whether or not there is a sound device. DesktopGame
    // keeps running when its audio pointer is null, and nothing here asks about it.
    Add<PlaySound>();
    Add<SoundController>();

    // Level flow
    Add<BonusGameController>();
    // One of two types in this group without a header of the same name; TestingGameController is
    // the other.
    Add<CoinsContainer>();
    Add<GameController>();
    Add<LevelPrefabData>();
    // Registered unconditionally, like the controllers around it. Taking it out would affect any
    // template that still names it.
    Add<TestingGameController>();
    Add<FitCameraWidth>();
    Add<LevelBackgroundManager>();

    // Player, shots and effects
    Add<BallSpriteAdjuster>();
    // A separate component from BallSpriteAdjuster, and one without a header of its own name.
    Add<EquippedBallSprite>();
    Add<CharacterAnimations>();
    Add<CharacterController>();
    Add<CharacterFacing>();
    Add<CharacterLifes>();
    Add<CharacterRenderer>();
    Add<CharacterShootingArc>();
    // Has no header of its own name either, unlike the two shooting components on both sides of
    // it.
    Add<GunFireParticles>();
    Add<CharacterShootingLine>();
    Add<CharacterSkin>();
    Add<InputAimer>();
    Add<InputController>();
    // The types from gameplay/shots start here and run to GrenadeCountdown. ThrowTrajectory is the
    // one among them whose name matches no include.
    Add<BallBehaviour>();
    Add<BulletPath>();
    Add<ThrowTrajectory>();
    Add<BulletPathChanger>();
    Add<Explodable>();
    // AchievementsEventHandler::OnPlayerShoot recognises a grenade by asking the shot object for
    // this component. A throwable object without it would not count towards the throw-in
    // achievements.
    Add<GrenadeBehaviour>();
    Add<GrenadeCountdown>();
    // From here to the end of the group come the effects, with headers in gameplay/effects.
    // SpritesPivotAutomation is the exception, as no include bears its name.
    Add<AttachmentsSetter>();
    Add<BoxGraphicDetails>();
    Add<SpritesPivotAutomation>();
    // The spelling is that of the class, as with SpriteDisapearer and HitEmmiter below. Search for
    // these forms, and change one only together with its declaration and its header.
    Add<EmmiterFollower>();
    Add<MakeMaterialCopy>();
    Add<ParticleDetacher>();
    Add<RocketFiredEffectController>();
    Add<SpriteDisapearer>();

    // Enemies and ragdolls
    Add<StandardEnemy>();
    // The kinds of enemy are listed one by one, since Add is given a single type per call. A new
    // kind needs its own line even when it derives from one that is already here.
    Add<ArmoredEnemy>();
    Add<BlockerEnemy>();
    Add<MedicEnemy>();
    Add<RunnerEnemy>();
    Add<JudgeController>();
    Add<NPCEntity>();
    Add<EnemyTriggerCollider>();
    Add<ReflectShield>();
    // The one type of this group without a header of its own name.
    Add<EnemyCoachBoardHitDetector>();
    Add<EnemyAnimation>();
    Add<AnimationEvents>();
    Add<EnemySkin>();
    Add<EnemiesSkinsSetter>();
    Add<EnemiesShotWithOneBullet>();
    // The ragdoll types run from here to HitEmmiter and match the headers in gameplay/ragdolls.
    // That folder is also why HealthPack stands here and not among the props.
    Add<Ragdoll2D>();
    Add<RagdollBone>();
    Add<RagdollPreloader>();
    Add<HealthPack>();
    Add<EnemyWound>();
    Add<WoundsManager>();
    Add<HitEmmiter>();

    // Goals and props
    Add<TerrainLook>();
    Add<BeamLook>();
    // Neither this type nor BulletproofGlassBehaviour has a header of its own name, so their
    // declarations arrive through an include that is named after something else.
    Add<PhysicalObjectBehaviour>();
    Add<BulletproofGlassBehaviour>();
    Add<DestructibleBox>();
    Add<DestructibleWall>();
    Add<PinnedPhysicalObject>();
    // The two hinge joint components are independent registrations, and no include is named after
    // either.
    Add<HingeJointMotorForceLimits>();
    Add<HingeJointSpriteUpdate>();
    // Trampolines.h, in the plural, is the include to look at for this type and the next; neither
    // has a header of its exact name.
    Add<TrampolineBehaviour>();
    Add<TrampolinePelmar>();
    Add<Rope>();
    // Registered apart from Rope, because a template can use only types that the registry knows.
    // No include is named after it.
    Add<RopeFibre>();
    // The header is in gameplay/goals, as are those of BalloonBehaviour and BallTarget. The group
    // joins that folder with gameplay/props.
    Add<EffectsSpawner>();
    Add<BalloonBehaviour>();
    Add<ExplosionBox>();
    Add<CannonBall>();
    Add<RocketBehaviour>();
    // A second rocket type beside RocketBehaviour, without a header of its own name.
    Add<RocketProjectileLookAtController>();
    // GameActions::OnBallHitTarget hands its listeners a BallTarget. The achievements count the
    // hit and ignore which target it was.
    Add<BallTarget>();

    // Mechanisms
    Add<AppearingPhysicalObject>();
    // This group is in alphabetical order, which makes a missing mechanism easy to spot. Put a new
    // one in its place by name.
    Add<BulletTrigger>();
    Add<ButtonBehaviour>();
    Add<Cannon>();
    Add<CirclePathCreator>();
    // This type and CoinsCounter have their headers in screens/currency but are registered among
    // the mechanisms, next to CollectibleCoinBehaviour.
    Add<CoinTrail>();
    Add<CoinsCounter>();
    Add<CollectibleCoinBehaviour>();
    Add<DespawningBlockBehaviour>();
    // Spelled with an a, whereas DestructibleBox and DestructibleWall have an i. A search for one
    // form misses the other.
    Add<DestructableButton>();
    Add<ElectricArc>();
    Add<ElectricWall>();
    Add<ElectricWallSegment>();
    Add<GravityFieldAnimation>();
    Add<GravityFieldBehaviour>();
    Add<Guideway>();
    Add<GuidewayAnimation>();
    // The only mechanism whose name matches no include. It is a type apart from GuidewayAnimation.
    Add<GuidewayPlatformAnimation>();
    Add<GuidewayWalker>();
    Add<LaserBehaviour>();
    Add<LaserEffector>();
    Add<Lever>();
    Add<MagnetBehaviour>();
    Add<PillarBehaviour>();
    Add<PlatformBehaviour>();
    Add<PrismaticWall>();
    Add<PropsTimeTrigger>();
    Add<RemovableBlockade>();
    Add<RiderGrip>();
    Add<SpawningBlockBehaviour>();
    Add<Spikes>();
    Add<Sprinkler>();
    Add<TimedButton>();

    // Shared screen parts
    Add<LoadingCanvasController>();
    Add<SavingFailureNotice>();
    Add<CanvasPanelAnimation>();
    Add<PopUpPanelAnimator>();
    Add<SmallPanelBehavior>();
    // The name ends in Ration in the class and the header alike, so the line has to keep that form
    // to compile.
    Add<CanvasScalerMatchToAspectRation>();
    Add<CustomElementScaler>();
    // A variant with a line of its own. Registering CustomElementScaler does not name this type to
    // the registry.
    Add<CustomElementScalerThickAndThin>();
    Add<FitRectToChild>();
    // Three of the five notch adjustments in this list. WorldBeginNotchAdjustment is under the
    // menus and SkinsPanelCloseButtonNotchAdjustment under the skins, so a change to them all has
    // to visit three groups.
    Add<LevelPickerNotchAdjustment>();
    Add<MainMenuLogoNotchAdjustment>();
    Add<GameRoomUINotchAdjustment>();
    Add<UI_FoldoutPanel>();
    Add<UI_RotatingElement>();
    Add<UI_SquishingTransform>();

    // Level screen and end panels
    Add<GameRoomUIController>();
    // The bullets and the level statuses each take two types, with and without List in the name.
    // All four need their lines, and none has a header named after it.
    Add<UI_BulletsList>();
    Add<UI_Bullet>();
    Add<UI_LevelStatusList>();
    Add<UI_LevelStatus>();
    Add<LevelInfoPanel>();
    Add<TutorialController>();
    // A type of its own beside TutorialController, although no include bears its name;
    // ModeTutorialPanels.h matches no line here.
    Add<HostagesTutorialController>();
    Add<KillingSpreeGameRoomUIController>();
    // Differs from CharacterLifes in the player group by its prefix alone. They are two types, and
    // both have to stay registered.
    Add<UI_CharacterLifes>();
    Add<UI_Heart>();
    Add<UI_EnemiesKilledCount>();
    Add<UI_Timer>();
    // Registered with the end panels, but not found in a header of its own name. The same holds
    // for UI_WinDescription and UI_LosePanel_NotEnoughKills below.
    Add<EndPanelsFactory>();
    Add<UI_WinPanel>();
    Add<UI_WinPanelAnimation>();
    Add<UI_WinDescription>();
    Add<UI_LosePanel>();
    Add<UI_LosePanelAnimation>();
    Add<UI_LosePanel_NotEnoughKills>();
    // Comes from services/rating, yet is listed with the end panels and not with the services.
    Add<RateAppPanelController>();

    // Menus
    Add<MainMenuController>();
    Add<OptionsPanelController>();
    Add<TopMenuBehaviour>();
    // The one type among the first menus that has no header of its own name.
    Add<UI_OptionsButton>();
    Add<MoneyPanelController>();
    Add<UI_LevelPicker>();
    Add<UI_LevelSection>();
    Add<UI_LevelTileContainer>();
    Add<UI_LevelTile>();
    Add<UI_WorldBegin>();
    // WorldBeginAnimation and WorldBeginNotchAdjustment are types apart from UI_WorldBegin, and
    // both lack the UI_ prefix, so a search for that prefix misses them.
    Add<WorldBeginAnimation>();
    Add<WorldBeginNotchAdjustment>();
    Add<GameModeButton>();
    Add<GameModePanelController>();
    Add<GameModePanelButton>();
    Add<ModeStarsCounter>();
    Add<ModeUnlockedFactory>();
    Add<ModeUnlockedPanelController>();
    // Hostages and KillingSpree have unlock panels of their own type. Grenades, Hard and Puzzle,
    // which the achievements also know as modes, have none in this list.
    Add<HostagesModeUnlockedPanelController>();
    Add<KillingSpreeModeUnlockedPanelController>();
    // Stands with the menus because its header is in screens/currency. The other advert buttons
    // are in the advert group.
    Add<UI_WatchAdButton>();

    // Skins
    Add<SkinsMenu>();
    Add<SkinsPanelCloseButtonNotchAdjustment>();
    // SkinButton, SkinsButton, SkinTypeButton and SkinsButtonMainMenu are four different types
    // with names that are easily swapped. A swapped name still compiles, so check which one is
    // meant before editing.
    Add<SkinButton>();
    Add<SkinTypeButton>();
    Add<SkinLotteryButton>();
    Add<SkinsButton>();
    Add<SkinsButtonMainMenu>();
    Add<UI_CabinetRewardPanelController>();
    // Its instance() is asked by AchievementsEventHandler whether the glasses are complete, each
    // time an accessory is unlocked.
    Add<SkinsManager>();

    // Achievements and cabinets
    Add<UI_AchievementPanelController>();
    Add<UI_AchievementElementController>();
    // Achievment without its middle e occurs here and in AchievmentsButton, while the neighbours
    // are spelled Achievement. Both forms are real class names.
    Add<UI_AchievmentElementAnimation>();
    Add<UI_AchievementUnlocked>();
    Add<AchievmentsButton>();
    Add<TrophiesPanelController>();
    Add<TrophiesShelf>();
    Add<TrophyButton>();
    Add<UI_CabinetController>();
    Add<UI_CabinetInfoPanelController>();
    Add<UI_TrophySlot>();
    // AchievementsEventHandler fetches this component's instance() in its OnCreate and sends all
    // progress through it, so the instance has to exist by then.
    Add<AchievementsManager>();
    Add<AchievementsEventHandler>();
    Add<SelfshotAchievementController>();
    Add<LevelHard23AchievementController>();

    // Loot boxes
    Add<LootBoxesManager>();
    Add<LootBoxSlotsManager>();
    Add<LootBoxController>();
    // No include is named after this type, nor after LootBoxPreviewPanelActionButton and
    // LootBoxDropItem below.
    Add<LootBoxUnboxingTimerPanel>();
    Add<LootBoxPreviewPanel>();
    Add<LootBoxPreviewPanelActionButton>();
    Add<LootBoxDropPanel>();
    Add<LootBoxDropItem>();

    // Adverts
    Add<AdsController>();
    Add<MediationAdsManager>();
    Add<AdvertMediation>();
    // Registered alongside AdvertMediation, and both come from platform. Nothing in this function
    // chooses between them.
    Add<PlaceholderAdvert>();
    Add<CoinsForAdsButtonController>();
    Add<WatchV4VCAdButton>();
    Add<GameRoomBannerAds>();

    // House adverts and cross-promotion
    Add<LittleHttpNetworkRequester>();
    Add<HttpRequester>();
    Add<HouseAdsManager>();
    // From here to HouseAdsBannerPlacement, seven types in a row have no header of their own name.
    // Removing a house advert include can therefore break lines that do not resemble it.
    Add<HouseAdsHttpManager>();
    Add<HouseAdRequest>();
    Add<DownloadAllPlacements>();
    Add<HouseAdsCachingSpritesManager>();
    // This name and the next differ only in Json and Bytes. Compare them letter by letter when
    // editing.
    Add<GenericDownloaderJsonWithTypeHouseAdsCachingSpritesManager>();
    Add<GenericDownloaderBytesWithTypeHouseAdsCachingSpritesManager>();
    Add<HouseAdsBannerPlacement>();
    Add<BannerHouseAd>();
    Add<InterstitialHouseAd>();
    Add<InterstitialAppearAnimator>();
    // VideoAd.h is included, but no component is called VideoAd; the registered types are this one
    // and WindowedVideoAd.
    Add<InterstitialVideoAd>();
    Add<WindowedVideoAd>();
    Add<RenderTextureGUI>();
    // WebView.h and GetVideoFromUrlAndPlay.h lie in a demos folder, yet their types are registered
    // in the game like all others.
    Add<WebView>();
    Add<WebViewVideo>();
    Add<WebViewObject>();
    Add<GetVideoFromUrlAndPlay>();
    Add<NetworkAdsManager>();
    Add<WatchedAdsSerializer>();
    Add<FullScreenAd>();
    Add<AdsAnimationsController>();
    Add<SpecialBannerAd>();
    // Not the same as BannerHouseAd, SpecialBannerAd or GameRoomBannerAds, which are registered
    // separately.
    Add<BannerAds>();

    // Other services
    Add<CloudServiceTester>();
    Add<RODOInfoPanelController>();
    Add<RODOPrivacyMenu>();
    Add<RODOCancelConsentSucessfully>();
    Add<NotificationManager>();
    Add<AttendanceNotificationsManager>();
}

}  // namespace gridlash
