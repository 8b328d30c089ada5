#pragma once
// The scene's shared particle effects: one-shot bursts and particles that fly to a counter.

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace engine {
class ParticleSystem;
}

namespace shell {

// Owns the particle templates every feature shares, spawns one-shot effects under its
// "InGameParticles" child and flies copies of a template along an arc or a straight line. The
// flights are routines returned unstarted; callers start them on a component of their own.
class ParticleManager : public engine::Component {
public:
    // Height of the arc's top above the line, in canvas units: half a world unit.
    static constexpr float kBendingHeight = 54.0f;
    static constexpr float kDestroyDelay = 0.01f;

    static void Describe(engine::Fields<ParticleManager>& fields);

    static ParticleManager* Instance() { return instance.Get(); }

    const engine::TemplateName& StarShineParticle() const { return starShineParticle; }
    void SetStarShineParticle(engine::TemplateName particle) { starShineParticle = std::move(particle); }
    const engine::TemplateName& ConfettiParticle() const { return confettiParticle; }
    const engine::TemplateName& CoinCollectParticle() const { return coinCollectParticle; }
    const engine::TemplateName& DaimondCollectParticle() const { return diamondCollectParticle; }
    const engine::TemplateName& GoalLikeCollect() const { return goalLikeCollect; }
    const engine::TemplateName& GoalOrderCollect() const { return goalOrderCollect; }
    const engine::TemplateName& GoalCustomerCollect() const { return goalCustomerCollect; }

    // Spawns a copy under "InGameParticles" at a world position and plays it after `startDelay`.
    void CreateTheAnimation(const engine::TemplateName& particleToCreate, glm::vec3 positionOfTheParticle,
                            float startDelay, bool destroyIt);
    // Plays a system; with destroyIt its object goes once its duration and lifetime have passed.
    void PlayTheParticle(engine::ParticleSystem& particleSys, bool destroyIt);
    // Stops every effect under "InGameParticles" and lets each go after its duration.
    void StopAllExistingAnimations();

    // Flies a copy from start to end along a rising arc, fast at first and slow near the end.
    engine::Routine MoveParticleObject(engine::TemplateName particleToInstantiate, glm::vec3 startPos, glm::vec3 endPos,
                                       float overTime, bool isCoin);
    // Starts `amount` arc flights on this manager, `waitTimeInBetween` scaled seconds apart.
    engine::Routine MoveParticleObjectCoroutine(engine::TemplateName particleToInstantiate, glm::vec3 startPos,
                                                glm::vec3 endPos, float overTime, float waitTimeInBetween, int amount);
    // Flies a copy at an even speed along the straight line.
    engine::Routine MoveParticleObjectInStraightLine(engine::TemplateName particleToInstantiate, glm::vec3 startPos,
                                                     glm::vec3 endPos, float overTime);

protected:
    void Awake() override;

private:
    // A copy of the template under a parent at a world position, or null.
    engine::Object* Spawn(const engine::TemplateName& particle, engine::Object& parent, glm::vec3 position);
    static engine::Ref<engine::ParticleSystem> SystemOf(engine::Object& copy);
    void DestroyLater(engine::Object& object, float delay);
    engine::Routine DestroyAfter(engine::Ref<engine::Object> object, float delay);

    static inline engine::Ref<ParticleManager> instance;

    engine::TemplateName starShineParticle;
    engine::TemplateName confettiParticle;
    engine::TemplateName coinCollectParticle;
    engine::TemplateName diamondCollectParticle;
    engine::TemplateName goalLikeCollect;
    engine::TemplateName goalOrderCollect;
    engine::TemplateName goalCustomerCollect;
    engine::Ref<engine::Object> inGameParticles;
};

}  // namespace shell
