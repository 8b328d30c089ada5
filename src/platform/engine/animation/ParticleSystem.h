#pragma once
// Sparks, steam, smoke and confetti: many small sprites born, moved and faded by one emitter.

#include <cstdint>
#include <vector>

#include "ParticleValues.h"
#include "engine/core/Random.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class EmitterShape { Point, Circle, Cone, Rectangle };
enum class SimulationSpace { Local, World };

// A particle emitter and the particles it has made. It plays for `duration` seconds (again and
// again when `looping`), after `startDelay`, emitting `rateOverTime` a second plus its bursts; each
// particle takes its start values when born and changes over its life. Units are canvas units and
// seconds; angles are degrees, 0 pointing up. Without a sprite each particle is a soft round dot.
class ParticleSystem : public Graphic {
public:
    struct Burst {
        float time = 0;
        int count = 10;
        static void Describe(Fields<Burst>& fields) { fields("time", &Burst::time)("count", &Burst::count); }
    };

    // Main
    float duration = 1;
    bool looping = true;
    bool playOnAwake = true;
    float startDelay = 0;
    Range startLifetime{1, 1};
    Range startSpeed{100, 100};
    Range startSize{24, 24};
    Range startRotation;
    Range rotationSpeed;
    ColorRange startColor;
    float gravity = 0;  // pulls down, in canvas units per second squared
    int maxParticles = 200;
    SimulationSpace simulationSpace = SimulationSpace::Local;
    bool unscaledTime = false;
    int randomSeed = 0;  // 0: a seed from the shared generator
    // Emission and shape
    float rateOverTime = 10;
    std::vector<Burst> burst;
    EmitterShape shape = EmitterShape::Cone;
    float radius = 0;
    float angle = 25;  // half the opening of a cone
    glm::vec2 boxSize{0};
    bool emitFromEdge = false;
    // Over the lifetime
    glm::vec2 velocityOverLifetime{0};
    Curve sizeOverLifetime;
    Gradient colorOverLifetime;
    // Looks
    SpriteName sprite;

    ParticleSystem() { raycastTarget = false; }
    static void Describe(Fields<ParticleSystem>& fields);

    // Starts, or resumes after Pause; playing again does nothing.
    void Play();
    // Stops emitting; `clear` also removes the particles alive now.
    void Stop(bool clear = false);
    void StopAndClear() { Stop(true); }
    // Freezes the particles where they are.
    void Pause();
    void Clear();
    void Emit(int count);
    void Seed(uint64_t seed) { random_.Seed(seed); }
    // Moves the simulation by a time in seconds, as a frame does.
    void Simulate(float seconds);

    bool IsPlaying() const { return playing_ && !paused_; }
    bool IsPaused() const { return paused_; }
    bool IsEmitting() const { return emitting_; }
    // Emitting, or with particles alive.
    bool IsAlive() const { return emitting_ || !particles_.empty(); }
    size_t ParticleCount() const { return particles_.size(); }
    float PlayTime() const { return time_; }

    void Populate(DrawList& list, float alpha) override;
    bool Hit(glm::vec2) const override { return false; }

protected:
    void Awake() override;
    void Update() override;

private:
    struct Particle {
        glm::vec2 position{0};
        glm::vec2 velocity{0};
        float age = 0, lifetime = 1;
        float size = 1, rotation = 0, spin = 0;
        Color color;
    };

    void Age(float seconds);
    void EmitOverTime(float from, float to);
    void Spawn(float age);
    void Place(Particle& particle);
    const Sprite* ResolvedSprite();
    void AddDot(glm::vec2 centre, float size, Color32 tint);

    Random random_{0};
    std::vector<Particle> particles_;
    std::vector<Vertex> dotVertices_;
    std::vector<uint32_t> dotIndices_;
    const Sprite* resolved_ = nullptr;  // looked up again when the name or the loaded art changes
    std::string resolvedName_;
    uint32_t resolvedGeneration_ = 0;
    float time_ = 0;  // since Play, start delay included
    float owed_ = 0;  // particles of the rate not yet emitted
    bool playing_ = false;
    bool paused_ = false;
    bool emitting_ = false;
};

}  // namespace engine

ENGINE_ENUM(engine::EmitterShape, "point", "circle", "cone", "rectangle");
ENGINE_ENUM(engine::SimulationSpace, "local", "world");
