#pragma once

#include <memory>
#include <random>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Affine2D.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

// Where live particles move: with the system's object, or left behind in the world.
enum class ParticleSystemSimulationSpace { Local, World };
// Where particles are born: inside a circle (flying outwards), or at the base of a cone
// opening along the object's up direction.
enum class ParticleSystemShapeType { Circle, Cone };
// What Stop does with particles still alive.
enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };

// A value drawn uniformly between min and max for each particle.
struct ParticleRange {
    float min = 0;
    float max = 0;
};

// A number of particles emitted at once at a time of each cycle.
struct ParticleBurst {
    float time = 0;
    int count = 0;
};

// A small particle simulation drawn as sprites. A run lasts `duration` seconds (repeating when
// `loop`), emits `rateOverTime` particles a second plus the bursts, and each particle lives its
// start lifetime, moving with its start speed, pulled by gravity, turning and changing colour
// and size towards `endColor` and `endSize`. It plays by itself when enabled if `playOnAwake`.
// Controls apply to child systems too unless told otherwise.
class ParticleSystem : public Renderer {
  public:
    ParticleSystem() = default;
    ParticleSystem(const ParticleSystem&) = default;

    float duration = 5;
    bool loop = true;
    bool playOnAwake = true;
    float startDelay = 0;
    ParticleRange startLifetime{5, 5};
    ParticleRange startSpeed{5, 5};
    // Edge of a particle's square in world units.
    ParticleRange startSize{1, 1};
    // Degrees.
    ParticleRange startRotation{0, 0};
    Color startColor = Color::white();
    // Multiple of the world's gravity (9.81 units/s^2 down).
    float gravityModifier = 0;
    int maxParticles = 1000;
    ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
    float simulationSpeed = 1;
    bool useUnscaledTime = false;
    float rateOverTime = 10;
    std::vector<ParticleBurst> bursts;
    ParticleSystemShapeType shape = ParticleSystemShapeType::Cone;
    float shapeRadius = 1;
    // Half the opening of the cone, in degrees.
    float shapeAngle = 25;
    // Colour and size multipliers reached at the end of a particle's life (white and 1 keep
    // them unchanged).
    Color endColor = Color::white();
    float endSize = 1;
    // Degrees a second.
    float rotationSpeed = 0;
    // Picture of a particle; null draws a soft round dot.
    std::shared_ptr<Sprite> sprite;
    // Seed of the system's own random numbers; 0 picks one from the creation order, so runs
    // repeat exactly.
    unsigned randomSeed = 0;

    // Starts (or resumes after Pause) a run.
    void Play(bool withChildren = true);
    // Freezes emission and particles.
    void Pause(bool withChildren = true);
    // Ends the run; live particles die out (StopEmitting) or vanish at once.
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    // Removes every live particle.
    void Clear(bool withChildren = true);
    // Emits particles now, whatever the state.
    void Emit(int count);

    // Emitting, or with particles still alive (paused runs count as alive).
    bool IsAlive(bool withChildren = true) const;
    bool isPlaying() const { return state_ == State::Playing; }
    bool isPaused() const { return state_ == State::Paused; }
    bool isStopped() const { return state_ == State::Stopped; }
    bool isEmitting() const;
    int particleCount() const { return static_cast<int>(particles_.size()); }
    // Seconds into the current cycle.
    float time() const { return time_; }

    Bounds bounds() const override;
    void draw(render::DrawContext& context) const override;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Advances the simulation by `seconds` (the per-frame step; tests may call it directly).
    void Simulate(float seconds);

  private:
    struct Particle {
        Vector2 position;
        Vector2 velocity;
        float age = 0;
        float lifetime = 1;
        float size = 1;
        float rotation = 0;
        Color color;
    };
    enum class State { Stopped, Playing, Paused };

    std::vector<ParticleSystem*> withChildSystems(bool withChildren) const;
    bool aliveSelf() const;
    bool cycleOver() const;
    void emitBetween(float from, float to, float& carry);
    void spawn();
    float pick(const ParticleRange& range);
    render::Affine2D particleSpace() const;

    State state_ = State::Stopped;
    float time_ = 0;
    float delayLeft_ = 0;
    float emitCarry_ = 0;
    std::vector<Particle> particles_;
    std::minstd_rand random_;
    bool seeded_ = false;
};

}  // namespace engine
