/*
 * Spawns copies of particle templates, plays them in place or moves them across the canvas, and
 * destroys them when they are done. One-shot effects go under the child found in Awake, where
 * StopAllExistingAnimations can reach them; flying copies are parented to the manager itself,
 * outside that sweep. The flights are coroutines that reposition their copy once a frame, then
 * stop its system and pass it to DestroyLater. Since a copy may vanish between frames, the
 * coroutines hold it through a Ref and test it after each wait.
 */
#include "ParticleManager.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/ParticleSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneFiles.h"

namespace shell {

using engine::Object;
using engine::ParticleSystem;
using engine::Ref;
using engine::Routine;
using engine::TemplateName;
using engine::Time;

ENGINE_TYPE(ParticleManager);

namespace {

constexpr float kPi = 3.1415927f;
constexpr const char* kInGameParticles = "InGameParticles";

// The clamp keeps an overshooting fraction on the end point: 1.2 gives `to`, not a point beyond
// it.
glm::vec3 PointAt(glm::vec3 from, glm::vec3 to, float fraction) {
    return from + (to - from) * std::clamp(fraction, 0.0f, 1.0f);
}

// Only x and y are used; the z of a flight or burst position is dropped here.
void Place(Object& object, glm::vec3 position) {
    object.SetWorldPosition({position.x, position.y});
}

}  // namespace

void ParticleManager::Describe(engine::Fields<ParticleManager>& fields) {
    fields("starShineParticle", &ParticleManager::starShineParticle);
    fields("confettiParticle", &ParticleManager::confettiParticle);
    fields("coinCollectParticle", &ParticleManager::coinCollectParticle);
    fields("diamondCollectParticle", &ParticleManager::diamondCollectParticle);
    fields("goalLikeCollect", &ParticleManager::goalLikeCollect);
    fields("goalOrderCollect", &ParticleManager::goalOrderCollect);
    fields("goalCustomerCollect", &ParticleManager::goalCustomerCollect);
    fields.Call("StopAllExistingAnimations", &ParticleManager::StopAllExistingAnimations);
}

void ParticleManager::Awake() {
    instance = this;
    inGameParticles = GetObject().Find(kInGameParticles);
}

Object* ParticleManager::Spawn(const TemplateName& particle, Object& parent, glm::vec3 position) {
    const auto* source = engine::SceneFiles::LoadTemplate(particle.value);
    if (!source) {
        engine::Log::Error("ParticleManager: no particle template " + particle.value);
        return nullptr;
    }
    Object& copy = engine::SceneFiles::Instantiate(*source, parent);
    Place(copy, position);
    return &copy;
}

Ref<ParticleSystem> ParticleManager::SystemOf(Object& copy) {
    return Ref<ParticleSystem>(copy.FindInChildren<ParticleSystem>(true));
}

void ParticleManager::CreateTheAnimation(const TemplateName& particleToCreate, glm::vec3 positionOfTheParticle,
                                         float startDelay, bool destroyIt) {
    // Without the child container the effect goes under the manager itself, so it still shows.
    Object& parent = inGameParticles ? *inGameParticles : GetObject();
    Object* copy = Spawn(particleToCreate, parent, positionOfTheParticle);
    if (!copy) return;
    Ref<ParticleSystem> system = SystemOf(*copy);
    if (!system) return;
    // The delay has to be set before Play, which starts the system.
    system->startDelay = startDelay;
    PlayTheParticle(*system, destroyIt);
}

void ParticleManager::PlayTheParticle(ParticleSystem& particleSys, bool destroyIt) {
    particleSys.Play();
    // A particle born at the very end of the duration can still live for the longest lifetime, so
    // both are added: a duration of 2 and a lifetime of up to 1.5 give 3.5 seconds.
    if (destroyIt) DestroyLater(particleSys.GetObject(), particleSys.duration + particleSys.startLifetime.max);
}

void ParticleManager::StopAllExistingAnimations() {
    if (!inGameParticles) return;
    for (auto* system : inGameParticles->FindAllInChildren<ParticleSystem>(true)) {
        // A system on the container itself is passed over, as destroying its object would take the
        // parent of later effects with it.
        if (&system->GetObject() == inGameParticles.Get()) continue;
        system->Stop();
        DestroyLater(system->GetObject(), system->duration);
    }
}

void ParticleManager::DestroyLater(Object& object, float delay) {
    // With the menus switched off, as while a scene closes, nothing would count the delay down.
    if (!ActiveAndEnabled()) return engine::Destroy(object);
    StartRoutine(DestroyAfter(Ref<Object>(object), delay));
}

Routine ParticleManager::DestroyAfter(Ref<Object> object, float delay) {
    co_await engine::Seconds(delay);
    // The object may have been destroyed by something else during the wait, so the Ref is tested
    // again.
    if (object) engine::Destroy(*object);
}

Routine ParticleManager::MoveParticleObject(TemplateName particleToInstantiate, glm::vec3 startPos, glm::vec3 endPos,
                                            float overTime, [[maybe_unused]] bool isCoin) {
    Ref<Object> copy(Spawn(particleToInstantiate, GetObject(), startPos));
    if (!copy) co_return;
    Ref<ParticleSystem> particles = SystemOf(*copy);
    if (particles) particles->Play();
    const double startTime = Time::Now();
    // The real flight time is eased from overTime: 1 stays 1 second, but 0.5 gives 1 - cos(45
    // degrees), about 0.29 seconds. An overTime of 0 gives 0, so the loop below is skipped and
    // nothing is divided by zero.
    const float flightTime = 1.0f - std::cos(overTime * kPi / 2.0f);
    const glm::vec3 bending(0, kBendingHeight, 0);
    while (copy && Time::Now() < startTime + flightTime) {
        const float u = static_cast<float>(Time::Now() - startTime) / flightTime;
        // The sine makes the start fast: halfway through the time the copy is already about 0.71
        // of the way along. The lift peaks where `along` is 0.5, a third of the way through the
        // time, and is back near zero at the end.
        const float along = std::sin(u * kPi / 2.0f);
        Place(*copy, PointAt(startPos, endPos, along) + bending * std::sin(std::clamp(along, 0.0f, 1.0f) * kPi));
        co_await engine::NextFrame();
    }
    if (particles) particles->Stop();
    if (copy) DestroyLater(*copy, kDestroyDelay);
}

Routine ParticleManager::MoveParticleObjectCoroutine(TemplateName particleToInstantiate, glm::vec3 startPos,
                                                     glm::vec3 endPos, float overTime, float waitTimeInBetween,
                                                     int amount) {
    while (amount > 0) {
        // The flight is started and not awaited, so several copies can be in the air at once when
        // the gap is shorter than a flight. An amount of zero or less starts none.
        StartRoutine(MoveParticleObject(particleToInstantiate, startPos, endPos, overTime, true));
        --amount;
        co_await engine::Seconds(waitTimeInBetween);
    }
}

Routine ParticleManager::MoveParticleObjectInStraightLine(TemplateName particleToInstantiate, glm::vec3 startPos,
                                                          glm::vec3 endPos, float overTime) {
    Ref<Object> copy(Spawn(particleToInstantiate, GetObject(), startPos));
    if (!copy) co_return;
    Ref<ParticleSystem> particles = SystemOf(*copy);
    if (particles) particles->Play();
    float timer = 0;
    // The comparison includes equality so that an overTime of 0 still gets one pass, which puts
    // the copy on the end point. The timer moves before placing: with overTime 1 and frames of 0.3
    // seconds the fractions are 0.3, 0.6, 0.9 and 1.2, the last clamped to the end.
    while (copy && timer <= overTime) {
        timer += Time::Delta();
        // A flight of no length is already there; dividing by its zero time would place it nowhere.
        const float fraction = overTime > 0 ? timer / overTime : 1.0f;
        Place(*copy, PointAt(startPos, endPos, fraction));
        co_await engine::NextFrame();
    }
    if (particles) particles->Stop();
    if (copy) DestroyLater(*copy, kDestroyDelay);
}

}  // namespace shell
