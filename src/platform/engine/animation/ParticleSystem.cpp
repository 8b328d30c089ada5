/*
 * Simulates and draws the particles of one emitter. Update passes the frame's time to Simulate,
 * which ages the living particles, works out what fell due during the step and spawns it at the
 * age it has already reached. Spawn draws the start values and Place sets position and velocity,
 * in the object's space or the world's. Populate leaves the particles as they are and turns them
 * into sprite quads or one shared mesh of dots. Playing, emitting and paused are separate flags,
 * because particles live on after emission ends.
 */
#include "ParticleSystem.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Time.h"

namespace engine {

namespace {

constexpr float kDegrees = std::numbers::pi_v<float> / 180.0f;
// Also the slack by which a lifetime or a one-shot run may end early, so that frame times summing
// to a hair less do not cost another frame.
constexpr float kCountTolerance = 1e-4f;  // so that sixty frames of ten a second make ten
constexpr int kDotSegments = 12;
constexpr float kDotCore = 0.55f;  // a dot is solid to this fraction of its radius, then fades out
constexpr Rect kWholeTexture{{0, 0}, {1, 1}};

// The unit vector of an angle in degrees, 0 pointing up and positive angles turning left.
glm::vec2 Heading(float degrees) {
    const float radians = degrees * kDegrees;
    return {-std::sin(radians), std::cos(radians)};
}

}  // namespace

ENGINE_TYPE(ParticleSystem);

void ParticleSystem::Describe(Fields<ParticleSystem>& fields) {
    fields.Inherit<Graphic>();
    fields("duration", &ParticleSystem::duration)("looping", &ParticleSystem::looping);
    fields("playOnAwake", &ParticleSystem::playOnAwake)("startDelay", &ParticleSystem::startDelay);
    fields("startLifetime", &ParticleSystem::startLifetime)("startSpeed", &ParticleSystem::startSpeed);
    fields("startSize", &ParticleSystem::startSize)("startRotation", &ParticleSystem::startRotation);
    fields("rotationSpeed", &ParticleSystem::rotationSpeed)("startColor", &ParticleSystem::startColor);
    fields("gravity", &ParticleSystem::gravity)("maxParticles", &ParticleSystem::maxParticles);
    fields("simulationSpace", &ParticleSystem::simulationSpace)("unscaledTime", &ParticleSystem::unscaledTime);
    fields("randomSeed", &ParticleSystem::randomSeed)("rateOverTime", &ParticleSystem::rateOverTime);
    fields("burst", &ParticleSystem::burst)("shape", &ParticleSystem::shape)("radius", &ParticleSystem::radius);
    fields("angle", &ParticleSystem::angle)("boxSize", &ParticleSystem::boxSize);
    fields("emitFromEdge", &ParticleSystem::emitFromEdge);
    fields("velocityOverLifetime", &ParticleSystem::velocityOverLifetime);
    fields("sizeOverLifetime", &ParticleSystem::sizeOverLifetime);
    fields("colorOverLifetime", &ParticleSystem::colorOverLifetime)("sprite", &ParticleSystem::sprite);
    fields.Call("Play", &ParticleSystem::Play).Call("StopAndClear", &ParticleSystem::StopAndClear);
    fields.Call("Pause", &ParticleSystem::Pause).Call("Clear", &ParticleSystem::Clear);
    fields.Call("Emit", &ParticleSystem::Emit);
}

void ParticleSystem::Awake() {
    random_.Seed(randomSeed != 0 ? static_cast<uint64_t>(randomSeed) : Random::Shared().Next());
    // Room for the cap up front spares Spawn from reallocating; a negative cap would turn into a
    // huge size_t.
    particles_.reserve(static_cast<size_t>(std::max(0, maxParticles)));
    if (playOnAwake) Play();
}

void ParticleSystem::Update() {
    // Tests IsAlive, not playing_, so that particles left by Stop or made by Emit on an idle
    // emitter still move and die.
    if (paused_ || !IsAlive()) return;
    Simulate(unscaledTime ? Time::UnscaledDelta() : Time::Delta());
}

void ParticleSystem::Play() {
    // Resuming keeps time_ and owed_, so emission goes on from where it froze.
    if (paused_) {
        paused_ = false;
        return;
    }
    if (playing_) return;
    playing_ = emitting_ = true;
    time_ = 0;
    owed_ = 0;
}

void ParticleSystem::Stop(bool clear) {
    playing_ = emitting_ = paused_ = false;
    if (clear) Clear();
}

void ParticleSystem::Pause() {
    if (IsAlive()) paused_ = true;
}

void ParticleSystem::Clear() {
    particles_.clear();
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) Spawn(0);
}

void ParticleSystem::Simulate(float seconds) {
    // The living age before anything is emitted: a new particle already carries its part of this
    // step, which would otherwise count twice.
    Age(seconds);
    // Emission time, negative during the start delay. With a delay of 0.5, a step from 0.4 to 0.6
    // gives -0.1 to 0.1, and EmitOverTime clips the start to 0.
    const float before = time_ - startDelay;
    time_ += seconds;
    if (emitting_) {
        const float after = time_ - startDelay;
        if (after >= 0) EmitOverTime(before, after);
        if (!looping && after >= duration - kCountTolerance) emitting_ = false;
    }
    if (!emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::Age(float seconds) {
    for (auto& particle : particles_) {
        particle.age += seconds;
        // Velocity changes first, so gravity counts in this step's movement. velocityOverLifetime
        // is added to the movement alone and does not build up.
        particle.velocity.y -= gravity * seconds;
        particle.position += (particle.velocity + velocityOverLifetime) * seconds;
        particle.rotation += particle.spin * seconds;
    }
    std::erase_if(particles_,
                  [](const Particle& particle) { return particle.age >= particle.lifetime - kCountTolerance; });
}

// Emits what falls between two emission times; the first step after Play includes its start.
void ParticleSystem::EmitOverTime(float from, float to) {
    const bool fromStart = from <= 0;
    from = std::max(from, 0.0f);
    const float end = looping ? to : std::min(to, duration);
    if (end > from && rateOverTime > 0) {
        // owed_ carries the fraction of a particle between steps. At rate 10 a step from 0 to 0.25
        // owes 2.5: two spawn, due at 0.1 and 0.2 and so aged 0.15 and 0.05, and 0.5 is left over.
        // The old debt is kept because due times are counted from it.
        const float owedBefore = owed_;
        owed_ += rateOverTime * (end - from);
        const auto due = static_cast<int>(std::floor(owed_ + kCountTolerance));
        owed_ -= static_cast<float>(due);
        // Each is as old as the time since it fell due within this step.
        for (int i = 0; i < due; ++i) Spawn(to - (from + (static_cast<float>(i + 1) - owedBefore) / rateOverTime));
    }
    // Rounds of a zero duration last one second, which avoids dividing by zero.
    const float period = duration > 0 ? duration : 1;
    const auto firstRound = static_cast<int>(std::floor(from / period));
    const auto lastRound = looping ? static_cast<int>(std::floor(to / period)) : 0;
    // A long step can span several rounds: with a duration of 1, a looping step from 0.9 to 2.1
    // visits rounds 0 to 2, and a burst at 0.5 goes off at 1.5 only, aged 0.6.
    for (int round = firstRound; round <= lastRound; ++round)
        for (const auto& entry : burst) {
            if (entry.time > duration) continue;
            const float at = static_cast<float>(round) * period + entry.time;
            // The interval is open at its start and closed at its end, so a burst at 0.5 belongs
            // to the step that ends there. The flag admits a burst at 0, which the open start
            // would drop.
            if ((at <= from && !(fromStart && at == from)) || at > to) continue;
            for (int i = 0; i < entry.count; ++i) Spawn(to - at);
        }
}

void ParticleSystem::Spawn(float age) {
    // At the cap a birth is dropped, not postponed: EmitOverTime has already taken it off the
    // debt.
    if (static_cast<int>(particles_.size()) >= maxParticles) return;
    Particle particle;
    particle.age = std::max(age, 0.0f);
    // The floor keeps age / lifetime finite in Populate. Reordering these draws changes what a
    // given randomSeed produces.
    particle.lifetime = std::max(startLifetime.Pick(random_), 1e-3f);
    particle.size = startSize.Pick(random_);
    particle.rotation = startRotation.Pick(random_);
    particle.spin = rotationSpeed.Pick(random_);
    particle.color = startColor.Pick(random_);
    Place(particle);
    particle.position += particle.velocity * particle.age;  // where it would be had it been born on time
    particles_.push_back(particle);
}

void ParticleSystem::Place(Particle& particle) {
    glm::vec2 position{0}, heading{0, 1};
    switch (shape) {
        case EmitterShape::Point: heading = Heading(random_.Range(0.0f, 360.0f)); break;
        case EmitterShape::Circle: {
            heading = Heading(random_.Range(0.0f, 360.0f));
            // The square root spreads points evenly over the area: a draw of 0.25 lands at half
            // the radius, which encloses a quarter of the disc.
            position = heading * (emitFromEdge ? radius : radius * std::sqrt(random_.Value()));
            break;
        }
        case EmitterShape::Cone:
            heading = Heading(random_.Range(-angle, angle));
            position = {random_.Range(-radius, radius), 0};
            break;
        case EmitterShape::Rectangle: {
            const glm::vec2 size = boxSize == glm::vec2(0) ? GetObject().LocalRect().Size() : boxSize;
            position = {random_.Range(-0.5f, 0.5f) * size.x, random_.Range(-0.5f, 0.5f) * size.y};
            heading = Heading(random_.Range(-angle, angle));
            break;
        }
    }
    const float speed = startSpeed.Pick(random_);
    if (simulationSpace == SimulationSpace::Local) {
        particle.position = position;
        particle.velocity = heading * speed;
        return;
    }
    const Object& object = GetObject();
    particle.position = object.ToWorld(position);
    // Transforming a second point turns the heading with the object. Dividing by the length keeps
    // the object's scale out of the speed; a collapsed object leaves no direction, so the velocity
    // is 0.
    const glm::vec2 turned = object.ToWorld(position + heading) - particle.position;
    const float length = glm::length(turned);
    particle.velocity = length > 0 ? turned / length * speed : glm::vec2(0);
}

void ParticleSystem::Populate(DrawList& list, float alpha) {
    if (particles_.empty()) return;
    const Object& object = GetObject();
    const bool local = simulationSpace == SimulationSpace::Local;
    // The world length of the local x axis: local particles grow with their object's horizontal
    // scale, world ones keep their size.
    const float scale = local ? glm::length(object.ToWorld({1, 0}) - object.ToWorld({0, 0})) : 1.0f;
    const Sprite* drawn = sprite.Empty() ? nullptr : ResolvedSprite();
    const SpriteFrame frame = drawn ? Sprites::Frame(*drawn) : SpriteFrame{0, kWholeTexture};
    // A sprite keeps its proportions within the particle's square; a missing one draws a plain square.
    glm::vec2 aspect{1};
    // The longer side fills the particle's size: a 200 by 100 sprite gets (1, 0.5).
    if (drawn && drawn->size.x > 0 && drawn->size.y > 0) aspect = drawn->size / std::max(drawn->size.x, drawn->size.y);
    dotVertices_.clear();
    dotIndices_.clear();
    for (const auto& particle : particles_) {
        const float life = particle.age / particle.lifetime;
        const float size = particle.size * sizeOverLifetime.Evaluate(life) * scale;
        const Color shade = Multiply(Multiply(particle.color, colorOverLifetime.Evaluate(life)), color);
        const glm::vec2 centre = local ? object.ToWorld(particle.position) : particle.position;
        if (size <= 0) continue;
        if (sprite.Empty()) {
            AddDot(centre, size, ToBytes(shade, alpha));
            continue;
        }
        const float half = size * 0.5f;
        // At rotation 0 this points along (1, 0) and up along (0, 1), so the corners below start
        // at the lower left and go on to the upper left.
        const glm::vec2 across = Heading(particle.rotation - 90) * (half * aspect.x);
        const glm::vec2 up = Heading(particle.rotation) * (half * aspect.y);
        list.AddQuad(frame.texture,
                     {centre - across - up, centre - across + up, centre + across + up, centre + across - up}, frame.uv,
                     ToBytes(shade, alpha));
    }
    if (!dotVertices_.empty()) list.Add(0, dotVertices_, dotIndices_);
}

const Sprite* ParticleSystem::ResolvedSprite() {
    // A null result is remembered too, so a missing sprite is not searched for on each frame.
    if (resolvedName_ == sprite.value && resolvedGeneration_ == Sprites::Generation()) return resolved_;
    resolvedName_ = sprite.value;
    resolvedGeneration_ = Sprites::Generation();
    resolved_ = Sprites::Find(sprite.value);
    return resolved_;
}

// A round dot: a solid core and a rim that fades to nothing.
void ParticleSystem::AddDot(glm::vec2 centre, float size, Color32 tint) {
    const auto first = static_cast<uint32_t>(dotVertices_.size());
    const float radius = size * 0.5f;
    // The rim keeps the tint's colour and loses only its alpha, so the fade does not darken.
    Color32 clear = tint;
    clear.a = 0;
    dotVertices_.push_back({centre, {0, 0}, tint});
    for (int i = 0; i < kDotSegments; ++i) {
        const glm::vec2 heading = Heading(360.0f * static_cast<float>(i) / kDotSegments);
        dotVertices_.push_back({centre + heading * (radius * kDotCore), {0, 0}, tint});
        dotVertices_.push_back({centre + heading * radius, {0, 0}, clear});
    }
    for (uint32_t i = 0; i < kDotSegments; ++i) {
        // Each dot is its centre, then core and rim vertices in turn, counted from first because
        // the buffer holds many dots. The modulo closes the ring: segment 11 starts at first + 23
        // and joins back to first + 1.
        const uint32_t core = first + 1 + 2 * i, rim = core + 1;
        const uint32_t nextCore = first + 1 + 2 * ((i + 1) % kDotSegments), nextRim = nextCore + 1;
        dotIndices_.insert(dotIndices_.end(), {first, core, nextCore, core, rim, nextRim, core, nextRim, nextCore});
    }
}

}  // namespace engine
