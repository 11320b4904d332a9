/*
 * Steps and draws one system's particles. Update scales the frame time and hands it to Simulate,
 * which first moves and removes live particles, then advances the cycle clock and emits new ones
 * through emitBetween, Emit and spawn. Play, Pause and Stop only change the state and clocks that
 * Simulate reads on its next step. Positions are kept in the space chosen by simulationSpace, so
 * bounds and draw both map them through particleSpace.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/BuiltinSprites.h"
#include "engine/render/DrawContext.h"
#include "engine/render/WorldMatrix.h"

namespace engine {

namespace {
constexpr float kGravity = 9.81f;
}  // namespace

std::vector<ParticleSystem*> ParticleSystem::withChildSystems(bool withChildren) const {
    if (!withChildren) {
        return {const_cast<ParticleSystem*>(this)};
    }
    // Children that are switched off still take the command, as their own state.
    return gameObject().GetComponentsInChildren<ParticleSystem>(true);
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* ps : withChildSystems(withChildren)) {
        // A system that is already playing keeps its clock, delay and carry, so repeated calls do
        // not restart it.
        if (ps->state_ == State::Playing) {
            continue;
        }
        // Only a stopped system starts from zero; a paused one goes on from where it was.
        if (ps->state_ == State::Stopped) {
            ps->time_ = 0;
            ps->delayLeft_ = std::max(0.0f, ps->startDelay);
            ps->emitCarry_ = 0;
        }
        // Seeding happens once, so a second run continues the random sequence instead of repeating
        // the first.
        if (!ps->seeded_) {
            ps->random_.seed(ps->randomSeed != 0 ? ps->randomSeed
                                                 : static_cast<unsigned>(ps->creationOrder()));
            ps->seeded_ = true;
        }
        ps->state_ = State::Playing;
    }
}

void ParticleSystem::Pause(bool withChildren) {
    for (ParticleSystem* ps : withChildSystems(withChildren)) {
        ps->state_ = State::Paused;
    }
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    for (ParticleSystem* ps : withChildSystems(withChildren)) {
        // Particles left by StopEmitting still move and age, because Simulate returns early only
        // for the paused state.
        ps->state_ = State::Stopped;
        ps->time_ = 0;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) {
            ps->particles_.clear();
        }
    }
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* ps : withChildSystems(withChildren)) {
        ps->particles_.clear();
    }
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) {
        spawn();
    }
}

bool ParticleSystem::cycleOver() const {
    return !loop && time_ >= duration;
}

bool ParticleSystem::isEmitting() const {
    return state_ == State::Playing && !cycleOver();
}

bool ParticleSystem::aliveSelf() const {
    return !particles_.empty() || (state_ != State::Stopped && !cycleOver());
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    for (ParticleSystem* ps : withChildSystems(withChildren)) {
        if (ps->aliveSelf()) {
            return true;
        }
    }
    return false;
}

void ParticleSystem::OnEnable() {
    // Starts this system alone; child systems decide by their own playOnAwake.
    if (playOnAwake) {
        Play(false);
    }
}

void ParticleSystem::OnDisable() {
    Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);
}

void ParticleSystem::Update() {
    float dt = useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    Simulate(dt * simulationSpeed);
}

float ParticleSystem::pick(const ParticleRange& range) {
    // An equal or reversed range gives min and uses up no random number, so fixed values leave the
    // sequence untouched.
    if (range.max <= range.min) {
        return range.min;
    }
    return std::uniform_real_distribution<float>(range.min, range.max)(random_);
}

render::Affine2D ParticleSystem::particleSpace() const {
    return simulationSpace == ParticleSystemSimulationSpace::Local
               ? render::worldMatrixOf(transform())
               : render::Affine2D::identity();
}

void ParticleSystem::spawn() {
    // At the limit new particles are dropped silently; none is replaced.
    if (static_cast<int>(particles_.size()) >= maxParticles) {
        return;
    }
    // Emit can be called before any Play, so the seed may have to be set here.
    if (!seeded_) {
        random_.seed(randomSeed != 0 ? randomSeed : static_cast<unsigned>(creationOrder()));
        seeded_ = true;
    }
    Particle p;
    Vector2 direction;
    if (shape == ParticleSystemShapeType::Circle) {
        float angle = pick({0, 2 * Mathf::PI});
        // The square root spreads births evenly over the disc's area: a draw of 0.25 gives half
        // the radius, and that inner circle holds a quarter of the area.
        float r = shapeRadius * std::sqrt(pick({0, 1}));
        direction = {std::cos(angle), std::sin(angle)};
        p.position = direction * r;
    } else {
        // The angle is measured from the up direction: 0 gives (0, 1) and 90 degrees gives (-1,
        // 0).
        float spread = pick({-shapeAngle, shapeAngle}) * Mathf::Deg2Rad;
        direction = {-std::sin(spread), std::cos(spread)};
        p.position = {pick({-shapeRadius, shapeRadius}), 0};
    }
    p.velocity = direction * pick(startSpeed);
    // The lower limit keeps draw from dividing the age by zero.
    p.lifetime = std::max(1e-3f, pick(startLifetime));
    p.size = pick(startSize);
    p.rotation = pick(startRotation);
    p.color = startColor;
    // World particles are converted once, at birth, so later moves of the object leave them
    // behind.
    if (simulationSpace == ParticleSystemSimulationSpace::World) {
        render::Affine2D m = render::worldMatrixOf(transform());
        p.position = m.apply(p.position);
        p.velocity = m.applyVector(p.velocity);
    }
    particles_.push_back(p);
}

void ParticleSystem::emitBetween(float from, float to, float& carry) {
    // The fraction of a particle is carried to the next step. At 10 a second, a step of 0.25 s
    // makes 2.5: two are emitted and 0.5 stays, so the next such step emits three.
    carry += rateOverTime * (to - from);
    int n = static_cast<int>(std::floor(carry));
    carry -= static_cast<float>(n);
    for (const auto& burst : bursts) {
        // The interval excludes its end, so a burst on the border between two steps fires in the
        // later one only.
        if (burst.time >= from && burst.time < to) {
            n += burst.count;
        }
    }
    Emit(n);
}

void ParticleSystem::Simulate(float seconds) {
    if (state_ == State::Paused || seconds <= 0) {
        return;
    }
    // Live particles age and move.
    Vector2 gravity{0, -kGravity * gravityModifier};
    if (simulationSpace == ParticleSystemSimulationSpace::Local) {
        // Gravity pulls down in the world, whatever the object's turn.
        float turn = transform().eulerAngles().z;
        // A world direction is turned back into the object's space: with the object turned 90
        // degrees, world down becomes local (-1, 0).
        gravity = render::Affine2D::rotation(-turn).applyVector(gravity);
    }
    for (auto& p : particles_) {
        p.age += seconds;
        // Velocity changes before position, so the move already includes this step's gravity.
        p.velocity = p.velocity + gravity * seconds;
        p.position = p.position + p.velocity * seconds;
        p.rotation += rotationSpeed * seconds;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    if (state_ != State::Playing) {
        return;
    }
    float left = seconds;
    // The delay uses up only its share of the step: with 0.25 s left to wait, a 1 s step still
    // emits for 0.75 s.
    if (delayLeft_ > 0) {
        float wait = std::min(delayLeft_, left);
        delayLeft_ -= wait;
        left -= wait;
    }
    // A zero duration would give chunks of zero length, and a looping system would never leave the
    // loop below.
    float length = std::max(duration, 1e-3f);
    // The step is cut at cycle ends so that bursts fire in each cycle. With a duration of 5, a 1 s
    // step from 4.5 covers 4.5 to 5, then 0 to 0.5.
    while (left > 0 && !cycleOver()) {
        float chunk = std::min(left, length - time_);
        emitBetween(time_, time_ + chunk, emitCarry_);
        time_ += chunk;
        left -= chunk;
        if (time_ >= length && loop) {
            time_ = 0;
        }
    }
    // A run that does not loop stays in Playing until its last particle is gone, and then the next
    // Play starts afresh.
    if (cycleOver() && particles_.empty()) {
        state_ = State::Stopped;
    }
}

Bounds ParticleSystem::bounds() const {
    Vector3 position = transform().position();
    if (particles_.empty()) {
        return Bounds{position, {0, 0, 0}};
    }
    render::Affine2D space = particleSpace();
    Vector2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (const auto& p : particles_) {
        Vector2 c = space.apply(p.position);
        // Half the diagonal of a unit square is about 0.71, so 0.75 covers a particle at any
        // rotation.
        float r = p.size * std::max(1.0f, endSize) * 0.75f;
        lo = {std::min(lo.x, c.x - r), std::min(lo.y, c.y - r)};
        hi = {std::max(hi.x, c.x + r), std::max(hi.y, c.y + r)};
    }
    return Bounds{Vector3((lo.x + hi.x) / 2, (lo.y + hi.y) / 2, position.z),
                  Vector3(hi.x - lo.x, hi.y - lo.y, 0)};
}

void ParticleSystem::draw(render::DrawContext& context) const {
    if (particles_.empty()) {
        return;
    }
    const Sprite& picture = (sprite && !sprite->empty()) ? *sprite : render::softDot();
    render::Affine2D toScreen = context.worldToScreen() * particleSpace();
    auto texture = std::shared_ptr<const Texture2D>(picture.texture());
    Rect uv = picture.uv();
    const Material* material = sharedMaterial().get();
    for (const auto& p : particles_) {
        float k = Mathf::Clamp01(p.age / p.lifetime);
        float size = p.size * Mathf::LerpUnclamped(1, endSize, k);
        Color tint = Color::Lerp(Color::white(), endColor, k);
        Color c{p.color.r * tint.r, p.color.g * tint.g, p.color.b * tint.b, p.color.a * tint.a};
        // Read from right to left: the unit square is centred on the origin, then scaled, turned
        // and placed, then mapped to the screen. Centring first makes particles turn about their
        // middle.
        render::Affine2D m = toScreen *
                             render::Affine2D::trs(p.position, p.rotation, {size, size}) *
                             render::Affine2D::translation({-0.5f, -0.5f});
        context.drawQuad(render::ScreenQuad::fromMap(m), texture, uv, c, material);
    }
}

}  // namespace engine
