/*
 * Sends out particles at a steady rate, by distance travelled and in bursts, and draws them. A
 * particle keeps only the values it was born with; DrawParticle works out its place, turn and
 * colour from its age, so nothing is moved from frame to frame. OnLateFrame moves the clock on,
 * lets Advance emit, and then removes what has outlived its lifetime. BeginRun starts a run, while
 * Play, Stop and Clear reach all the systems that Family finds.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>

#include "engine/physics/Physics.h"

namespace gridlash {
namespace {

constexpr float fullTurn = 360;
// Advance takes off one run length per round of its loop, which would not end with a duration of
// 0.
constexpr float shortestRun = 0.01f;
// Limits both the particles alive in one system and those it can owe in one step.
constexpr std::size_t mostParticles = 1000;
/// A warmed-up system runs its whole lifetime at once, step by step.
constexpr Range sensibleLifetime{0, 60};

/// The value that share of the way through evenly spread keys.
template <class Value>
Value Along(const std::vector<Value>& keys, float share, Value without) {
    if (keys.empty()) return without;
    // With three keys, a share of 0.75 gives place 1.5, halfway between the second and the third.
    // At a share of 1 the index is already the last one, so the next is held to it.
    const float place = Clamp01(share) * static_cast<float>(keys.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    return Lerp(keys[index], keys[std::min(index + 1, keys.size() - 1)], glm::fract(place));
}

// The square root of the area scale, one number for an uneven matrix: 4 by 1 counts as 2.
float ScaleOf(const Affine& matrix) {
    return std::sqrt(std::abs(Cross(matrix.right, matrix.up)));
}

}  // namespace

void Spread::Read(const Json& json, const ReadContext& context) {
    const auto ends = FromJson<Vec2>(json, context);
    *this = {ends.x, ends.y};
}

Json Spread::Write() const {
    return min == max ? ToJson(min) : ToJson(Vec2(min, max));
}

void ParticleSystem::Burst::Describe(Type<Burst>& type) {
    type.Field("time", &Burst::time);
    type.Field("count", &Burst::count, Range{0, mostParticles});
}

void ParticleSystem::Describe(Type<ParticleSystem>& type) {
    type.Extends<Renderer>();
    type.Field("duration", &ParticleSystem::duration);
    type.Field("loop", &ParticleSystem::loop);
    type.Field("playOnEnable", &ParticleSystem::playOnEnable);
    type.Field("prewarm", &ParticleSystem::prewarm);
    type.Field("unscaledTime", &ParticleSystem::unscaledTime);
    type.Field("destroyWhenFinished", &ParticleSystem::destroyWhenFinished);
    type.Field("emissionEnabled", &ParticleSystem::emissionEnabled);
    type.Field("rate", &ParticleSystem::rate);
    type.Field("rateOverDistance", &ParticleSystem::rateOverDistance);
    type.Field("bursts", &ParticleSystem::bursts);
    type.Field("shape", &ParticleSystem::shape);
    type.Field("direction", &ParticleSystem::direction);
    type.Field("arc", &ParticleSystem::arc);
    type.Field("radius", &ParticleSystem::radius);
    type.Field("radiusThickness", &ParticleSystem::radiusThickness);
    type.Field("boxSize", &ParticleSystem::boxSize);
    type.Field("worldSpace", &ParticleSystem::worldSpace);
    type.Field("sprites", &ParticleSystem::sprites);
    type.Field("startColors", &ParticleSystem::startColors);
    type.Field("startLifetime", &ParticleSystem::startLifetime, sensibleLifetime);
    type.Field("startSpeed", &ParticleSystem::startSpeed);
    type.Field("startSize", &ParticleSystem::startSize);
    type.Field("startRotation", &ParticleSystem::startRotation);
    type.Field("spin", &ParticleSystem::spin);
    type.Field("tumble", &ParticleSystem::tumble);
    type.Field("gravityModifier", &ParticleSystem::gravityModifier);
    type.Field("drag", &ParticleSystem::drag);
    type.Field("alignToVelocity", &ParticleSystem::alignToVelocity);
    type.Field("stretch", &ParticleSystem::stretch);
    type.Field("sizeOverLife", &ParticleSystem::sizeOverLife);
    type.Field("alphaOverLife", &ParticleSystem::alphaOverLife);
    type.Field("colorOverLife", &ParticleSystem::colorOverLife);
    type.State("playing", &ParticleSystem::playing);
    type.State("particleCount", &ParticleSystem::ParticleCount);
    type.Operation("Play", &ParticleSystem::Play);
    type.Operation("Stop", &ParticleSystem::Stop);
    type.Operation("Clear", &ParticleSystem::Clear);
}

void ParticleSystem::Play() {
    for (ParticleSystem* system : Family()) {
        // A loop that is already playing carries on undisturbed, while a single run starts over.
        // Particles still in flight stay in either case.
        if (!system->playing || !system->loop) system->BeginRun();
    }
}

void ParticleSystem::Stop() {
    // Ends emission only; what is in flight lives out its time. Clear does the reverse, removing
    // particles without ending the run.
    for (ParticleSystem* system : Family()) system->playing = false;
}

void ParticleSystem::Clear() {
    for (ParticleSystem* system : Family()) system->particles.clear();
}

void ParticleSystem::OnCreate() {
    static std::uint64_t systemsCreated = 0;
    // Each system gets a seed of its own, so that two alike do not emit the same pattern.
    random = RandomGenerator(++systemsCreated);
}

void ParticleSystem::OnEnable() {
    // The walk starts at the owner itself and goes up to the root, so one system that does not
    // play on enable holds back those below it too.
    for (Object* object = &Owner(); object; object = object->Parent()) {
        const auto* system = object->Get<ParticleSystem>();
        if (system && !system->playOnEnable) return;
    }
    BeginRun();
}

void ParticleSystem::OnDisable() {
    playing = false;
    particles.clear();
}

void ParticleSystem::OnLateFrame() {
    // The last position is missing from BeginRun until the first Advance, which limits warming up
    // to the first step of a run. With a longest lifetime of 3 and a frame of 0.02, that step
    // lasts 3.02 seconds.
    const bool warmsUp = playing && loop && prewarm && !lastPosition;
    const float seconds =
        (unscaledTime ? Time::RealDelta() : Time::Delta()) + (warmsUp ? startLifetime.max : 0);
    // Must move on before Advance, because Emit counts births back from the clock at the end of
    // the step.
    clock += seconds;
    if (playing && seconds > 0) Advance(seconds);
    // Comes after emission, so that particles born and expired within one long step are gone
    // before drawing.
    std::erase_if(particles,
                  [this](const Particle& particle) { return clock - particle.birth >= particle.lifetime; });
    // A system that has yet to play is not taken for a finished one, and the object stays until
    // its whole family is spent.
    if (destroyWhenFinished && hasPlayed && IsSpent() &&
        std::ranges::all_of(Family(), &ParticleSystem::IsSpent)) {
        Owner().Destroy();
    }
}

std::vector<ParticleSystem*> ParticleSystem::Family() {
    return Owner().GetAllInChildren<ParticleSystem>();
}

void ParticleSystem::BeginRun() {
    playing = true;
    hasPlayed = true;
    runTime = 0;
    owed = 0;
    // Without this, a move made between two runs would count as distance travelled and leave a
    // trail. The clock is not reset, so particles from an earlier run keep their ages.
    lastPosition.reset();
}

void ParticleSystem::Advance(float seconds) {
    const Vec2 position = Owner().DrawnMatrix().origin;
    // Points from the present position back to the last one, and is zero in the first step of a
    // run.
    const Vec2 wayBack = lastPosition.value_or(position) - position;
    lastPosition = position;

    // What the rates earn is spread over the frame and over the way travelled in it, so as not to clump.
    const float earned = rate * seconds + rateOverDistance * glm::length(wayBack);
    // While emission is off the debt is dropped, so turning it on again does not release a
    // saved-up cloud.
    owed = emissionEnabled ? std::min(owed + earned, float{mostParticles}) : 0;
    while (owed >= 1) {
        owed -= 1;
        // Earning 5 with 0.5 left over gives shares of 0.9, 0.7, 0.5, 0.3 and 0.1, and 0.5 is
        // carried on. Less than 1 is ever left over, so reaching 1 means that something was earned
        // and the divisor is not 0.
        const float shareAgo = owed / earned;
        Emit(seconds * shareAgo, worldSpace ? wayBack * shareAgo : Vec2(0));
    }

    const float runLength = std::max(duration, shortestRun);
    EmitBursts(runTime, runTime + seconds);
    runTime += seconds;
    // One round for each run completed in the step. With a duration of 2 and a first step of 5, a
    // burst at 0.5 is emitted at ages 4.5, 2.5 and 0.5.
    while (loop && runTime >= runLength) {
        runTime -= runLength;
        EmitBursts(0, runTime);
    }
    playing = runTime < runLength;
}

void ParticleSystem::EmitBursts(float from, float to) {
    if (!emissionEnabled) return;
    for (const Burst& burst : bursts) {
        // The start counts and the end does not, so a burst on the border between two steps fires
        // once. What is left of the step after it becomes its age.
        if (burst.time < from || burst.time >= to) continue;
        for (int index = 0; index < burst.count; ++index) {
            // Each takes its own slice of the arc: a burst left to chance alone comes out lopsided.
            Emit(to - burst.time, Vec2(0),
                 Spread(float(index) / burst.count, float(index + 1) / burst.count));
        }
    }
}

void ParticleSystem::Emit(float age, Vec2 shift, Spread shareOfArc) {
    if (particles.size() >= mostParticles) return;
    // A circle's arc starts at `direction`, while other shapes centre it there: 90 with an arc of
    // 60 covers 90 to 150, or 60 to 120.
    const Vec2 heading =
        DirectionOf(direction + arc * (Pick(shareOfArc) - (shape == EmitterShape::Circle ? 0 : 0.5f)));
    // A thickness of 0 puts every start on the rim, and 1 spreads them all the way to the centre.
    // A box replaces the start but keeps the heading for the speed.
    Vec2 start = heading * radius * (1 - radiusThickness * random.Value());
    if (shape == EmitterShape::Box) start = Vec2{random.Value() - 0.5f, random.Value() - 0.5f} * boxSize;

    const Affine matrix = Owner().DrawnMatrix();
    const Affine toSpace = worldSpace ? matrix : Affine();
    // Gravity is given in the world. Particles kept in the owner's space need it turned back by
    // the inverse matrix, or it would turn with the owner.
    const Vec2 gravity = Physics::Gravity() * gravityModifier * ScaleOf(matrix);
    particles.push_back({
        .birth = clock - age,
        .lifetime = Pick(startLifetime),
        .position = toSpace.Point(start) + shift,
        .velocity = toSpace.Vector(heading * Pick(startSpeed)),
        .gravity = worldSpace ? gravity : matrix.Inverse().Vector(gravity),
        .size = Pick(startSize) * ScaleOf(toSpace),
        .rotation = Pick(startRotation),
        .spin = Pick(spin),
        .tumble = Pick(tumble),
        .color = startColors.empty() ? Color::White() : startColors[random.Index(startColors.size())],
        .picture = random.Index(sprites.size()),
    });
}

void ParticleSystem::Draw(Painter& painter) const {
    if (painter.Rehearses()) return Rehearse(painter);
    if (particles.empty()) return;
    if (worldSpace) UseWorldSpace(painter);
    for (const Particle& particle : particles) DrawParticle(painter, particle);
}

void ParticleSystem::Rehearse(Painter& painter) const {
    // Every picture at every size that a particle may take, from the smallest worth making up.
    const auto [fewest, most] = std::ranges::minmax(sizeOverLife.empty() ? std::vector{1.0f} : sizeOverLife);
    const float largest = startSize.max * most;
    constexpr float smallestShare = 1.0f / 16;
    // The floor of a sixteenth also makes the loop below end when the smallest size is 0.
    const float smallest = std::max(startSize.min * fewest, largest * smallestShare);
    if (largest <= 0 || sprites.empty()) return;
    // Pictures are made in steps of a factor of √2 in size; these steps are finer, so none is missed.
    const float finerStep = std::sqrt(std::sqrt(2.0f));
    // Runs one step past the smallest size, and the size drawn is held at the smallest, so that
    // one is prepared too.
    for (float size = largest; size >= smallest / finerStep; size /= finerStep) {
        const Painter::Scope scope(painter);
        painter.Transform(Affine::Of(Vec2(0), 0, Vec2(std::max(size, smallest))));
        for (const Sprite& sprite : sprites)
            painter.DrawSprite(sprite, sprite.RectOfSize({1, 1 / sprite.Aspect()}));
    }
}

void ParticleSystem::DrawParticle(Painter& painter, const Particle& particle) const {
    const auto age = static_cast<float>(clock - particle.birth);
    // OnLateFrame removes particles whose age has reached their lifetime, those with a lifetime of
    // 0 included, so this does not divide by zero.
    const float life = age / particle.lifetime;

    // Flight under gravity and a drag in proportion to the speed.
    constexpr float leastDrag = 0.01f;
    const float kept = std::exp(-drag * age);
    // Exact sums over the whole flight, so the frame rate does not change the path. With a drag of
    // 2 at age 1, `kept` is about 0.135, `coasted` 0.432 and `fallen` 0.284. Near zero drag the
    // division would lose its precision, so plain flight takes over: at age 2 both come to 2.
    const float coasted = drag > leastDrag ? (1 - kept) / drag : age;
    const float fallen = drag > leastDrag ? (age - coasted) / drag : age * age / 2;
    const Vec2 position = particle.position + particle.velocity * coasted + particle.gravity * fallen;
    const Vec2 velocity = particle.velocity * kept + particle.gravity * coasted;

    const float angle = particle.rotation + particle.spin * age + (alignToVelocity ? AngleOf(velocity) : 0);
    // Stretches along the particle's own x axis and tumbles by scaling y with a cosine. A tumble
    // of 0.5 is edge-on at age 0.5 and upside down at age 1.
    const Vec2 squash(1 + stretch * glm::length(velocity), DirectionOf(particle.tumble * age * fullTurn).x);
    const float size = particle.size * Along(sizeOverLife, life, 1.0f);
    Color tint = particle.color * Along(colorOverLife, life, Color::White());
    tint.a *= Along(alphaOverLife, life, 1.0f);

    const Painter::Scope scope(painter);
    painter.Transform(Affine::Of(position, angle, squash * size));
    // The index was drawn at birth, and the list may be empty or shorter by now; a plain square is
    // drawn then.
    if (std::cmp_less(particle.picture, sprites.size())) {
        const Sprite& sprite = sprites[particle.picture];
        // One unit wide, as the size is already in the transform, from which the painter works out
        // how many pixels the picture needs.
        const Rect rect = sprite.RectOfSize({1, 1 / sprite.Aspect()});
        // A picture that was not prepared is made beside the frames, and its particles show once it is.
        if (painter.MakeReadyToDraw(sprite, rect)) painter.DrawSprite(sprite, rect, {tint});
    } else {
        painter.FillRect(Rect::Around(Vec2(0), Vec2(1)), tint);
    }
}

}  // namespace gridlash
