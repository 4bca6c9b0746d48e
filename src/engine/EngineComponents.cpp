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

namespace gridlash {

void RegisterEngineComponents() {
    using ComponentRegistry::Add;

    // Physics
    Add<BoxCollider>();
    Add<CircleCollider>();
    Add<HingeJoint>();
    Add<PointEffector>();
    Add<PolygonCollider>();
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

    // Animation
    Add<Animator>();
    Add<BoneFollower>();
    Add<SkeletonAnimation>();

    // Sound
    Add<AudioLowPassFilter>();
    Add<AudioSource>();
}

}  // namespace gridlash
