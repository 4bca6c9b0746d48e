/*
 * Registers the engine's component types by subject, in alphabetical order within each group.
 */
#include "engine/EngineComponents.h"

#include "engine/animation/Animator.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/PointEffector.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteShape.h"
#include "engine/render/WorldText.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EntryScales.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/video/VideoPlayer.h"

namespace gridlash {

// The Engine constructor calls this before a scene can be loaded through FinishFrame, so the types
// are known by the time templates ask for them. A new engine component needs its own line here;
// including its header does not register it.
void RegisterEngineComponents() {
    using ComponentRegistry::Add;

    // Physics
    Add<BoxCollider>();
    Add<CircleCollider>();
    Add<HingeJoint>();
    Add<PointEffector>();
    Add<PolygonCollider>();
    // Rigidbody has no header of its own name above; it comes with one of the other physics
    // headers. The same holds for other types here, such as SortingGroup, TrailRenderer and
    // PointerTrigger, so an include without an obvious user may still be needed.
    Add<Rigidbody>();

    // Drawing
    Add<Camera>();
    Add<LineRenderer>();
    Add<ParticleSystem>();
    Add<SortingGroup>();
    Add<SpriteRenderer>();
    Add<SpriteShape>();
    Add<TrailRenderer>();
    Add<WorldText>();

    // UI
    Add<Button>();
    Add<Canvas>();
    Add<CanvasGroup>();
    Add<EntryScales>();
    Add<GridLayout>();
    Add<HorizontalLayout>();
    Add<Image>();
    Add<Label>();
    Add<Mask>();
    Add<PointerTrigger>();
    Add<RawImage>();
    Add<RectTransform>();
    Add<SafeArea>();
    Add<ScreenCover>();
    Add<ScrollView>();
    Add<ShrinkToFit>();
    Add<Slider>();
    Add<TextFitter>();
    Add<VerticalLayout>();

    // Animation
    Add<Animator>();
    Add<BoneFollower>();
    Add<SkeletonAnimation>();

    // Sound
    Add<AudioLowPassFilter>();
    Add<AudioSource>();

    // Video
    Add<VideoPlayer>();
}

}  // namespace gridlash
