#pragma once

#include <optional>
#include <vector>

#include "engine/core/Random.h"
#include "engine/render/Renderer.h"

namespace gridlash {

/// A number drawn anew for each particle. Content writes one number or `[min, max]`.
struct Spread {
    Spread(float value = 0) : min(value), max(value) {}
    Spread(float min, float max) : min(min), max(max) {}

    float Middle() const { return (min + max) / 2; }

    void Read(const Json& json, const ReadContext& context);
    Json Write() const;

    float min;
    float max;
};

/// Where particles start and which way they head.
enum class EmitterShape {
    /// Outwards, at any angle from the object's right up to `arc`.
    Circle,
    /// Like a circle, with the arc centred on the object's right.
    Cone,
    /// Anywhere in `boxSize`, heading as in a cone.
    Box,
};

/// Emits small pictures that fly, turn, change size and fade. Particles are decoration: they touch
/// nothing and leave the game's random numbers alone.
class ParticleSystem : public Renderer {
public:
    /// `count` particles at once, `time` seconds into each run.
    struct Burst {
        static void Describe(Type<Burst>& type);

        float time = 0;
        int count = 0;
    };

    static void Describe(Type<ParticleSystem>& type);

    /// These three also reach the systems below this one. Play starts a run unless a loop is running;
    /// after Stop the living particles finish; Clear removes them.
    void Play();
    void Stop();
    void Clear();

    bool IsPlaying() const { return playing; }
    int ParticleCount() const { return static_cast<int>(particles.size()); }

    /// Seconds of one run.
    float duration = 1;
    bool loop = false;

    /// Off also holds back the systems below this one.
    bool playOnEnable = true;

    /// Starts a loop as if it had been running for a while.
    bool prewarm = false;
    bool unscaledTime = false;

    /// Destroys the object once this system and those below it have played and their particles are gone.
    bool destroyWhenFinished = false;

    /// Off: the run goes on, but nothing comes out.
    bool emissionEnabled = true;

    /// Particles a second, and for each unit travelled.
    float rate = 0;
    float rateOverDistance = 0;
    std::vector<Burst> bursts;

    EmitterShape shape = EmitterShape::Circle;
    float arc = 360;
    float radius = 0;

    /// Turns the headings away from the object's right, in degrees.
    float direction = 0;

    /// The share of the radius, from the rim inwards, that particles start in.
    float radiusThickness = 0;
    Vec2 boxSize{1};

    /// Particles stay behind when the object moves; otherwise they move with it.
    bool worldSpace = true;

    /// Each particle takes one of the pictures and one of the colours.
    std::vector<Sprite> sprites;
    std::vector<Color> startColors;

    Spread startLifetime = 1;
    Spread startSpeed = 0;

    /// The width in units; the height follows the picture.
    Spread startSize = 0.3f;
    Spread startRotation = 0;

    /// Degrees a second.
    Spread spin = 0;

    /// Turns a second about the long axis, as a scrap of paper or a coin does.
    Spread tumble = 0;
    float gravityModifier = 0;

    /// How quickly the air takes the speed away, per second.
    float drag = 0;

    /// Turns the right side of the picture the way the particle flies.
    bool alignToVelocity = false;

    /// Lengthens a particle by this share for each unit of speed.
    float stretch = 0;

    /// Factors, spread evenly over a particle's life and blended.
    std::vector<float> sizeOverLife;
    std::vector<float> alphaOverLife;
    std::vector<Color> colorOverLife;

private:
    /// A particle as it was born; where it is now follows from its age, so only drawing works that out.
    struct Particle {
        double birth;
        float lifetime;
        Vec2 position;
        Vec2 velocity;
        Vec2 gravity;
        float size;
        float rotation;
        float spin;
        float tumble;
        Color color;
        int picture;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;
    void Draw(Painter& painter) const override;

    /// This system and those below it.
    std::vector<ParticleSystem*> Family();

    void BeginRun();
    void Advance(float seconds);
    void EmitBursts(float from, float to);
    void Emit(float age, Vec2 shift, Spread shareOfArc = {0, 1});
    bool IsSpent() const { return !playing && particles.empty(); }
    float Pick(Spread spread) { return random.Range(spread.min, spread.max); }
    /// Has its pictures prepared at the sizes its particles may take; see Painter::Rehearses.
    void Rehearse(Painter& painter) const;
    void DrawParticle(Painter& painter, const Particle& particle) const;

    RandomGenerator random;
    std::vector<Particle> particles;
    double clock = 0;
    float runTime = 0;
    bool playing = false;
    bool hasPlayed = false;

    /// The fraction of a particle that the rates have earned so far.
    float owed = 0;
    std::optional<Vec2> lastPosition;
};

}  // namespace gridlash
