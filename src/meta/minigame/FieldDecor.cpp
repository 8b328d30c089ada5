/*
 * Moves the decorations of the slingshot's field. A Fly changes only its own speed and look when a
 * cube hits it; FlyController reads that speed on each fixed step, so the mood reaches the patrol
 * without either calling the other. The patrol stands still until Start has turned the spare
 * children into waypoints. RandomMovement is independent of both and runs in an endless routine.
 */
#include "FieldDecor.h"

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include <algorithm>

#include "MiniGameManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Screen.h"

namespace meta {

ENGINE_TYPE(Fly);
ENGINE_TYPE(FlyController);
ENGINE_TYPE(RandomMovement);
ENGINE_TYPE(DiamondBrickSpawner);
ENGINE_TYPE(DiamondScore);

namespace {

// The depth range that a drifting decoration draws its random depth from.
constexpr float kNearClip = 0.3f;
constexpr float kFarClip = 1000;
// The fly and its angry look stay children of the controller; the rest are waypoints.
constexpr size_t kKeptChildren = 2;

}  // namespace

void Fly::Describe(engine::Fields<Fly>& fields) {
    fields("angryFly", &Fly::angryFly)("flySpeed", &Fly::flySpeed);
}

void Fly::OnEnable() {
    Calm();
}

// Look and speed are reset together. Running this on enable as well means a fly that was hidden
// while angry comes back calm.
void Fly::Calm() {
    if (angryFly) angryFly->SetActive(false);
    flySpeed = kCalmSpeed;
}

// Contacts with anything but a sugar cube leave the fly as it is.
void Fly::OnCollisionEnter(const engine::Contact2D& contact) {
    if (contact.tag == MiniGameManager::kSugarTag) StartRoutine(HitFly());
}

engine::Routine Fly::HitFly() {
    if (angryFly) angryFly->SetActive(true);
    flySpeed = kAngrySpeed;
    co_await engine::Seconds(kAngrySeconds);
    Calm();
}

void FlyController::Describe(engine::Fields<FlyController>& fields) {
    fields("FlySpeed", &FlyController::FlySpeed)("aradakiMesafeyiBirkereAl", &FlyController::aradakiMesafeyiBirkereAl)(
        "ilerimiGerimi", &FlyController::ilerimiGerimi)("aradakiMesafeSayaci", &FlyController::aradakiMesafeSayaci);
    fields.Call("noktalaraGit", &FlyController::noktalaraGit);
}

// Falls back to the controller's own speed, so a controller with no Fly below it keeps the value
// it has.
float FlyController::ChildFlySpeed() const {
    const auto* fly = GetObject().FindInChildren<Fly>(true);
    return fly ? fly->flySpeed : FlySpeed;
}

glm::vec2 FlyController::Position() const {
    return engine::Physics::ToWorld(GetObject().WorldPosition());
}

void FlyController::Start() {
    FlySpeed = ChildFlySpeed();
    engine::Object* parent = GetObject().Parent();
    gidilecekNoktalar.clear();
    while (parent && GetObject().ChildCount() > kKeptChildren) {
        // The index stays the same because each reparenting shortens the child list: of five
        // children, the old numbers 2, 3 and 4 are taken in turn. Left in place, the waypoints
        // would travel along with the controller and never be reached.
        engine::Object& waypoint = GetObject().Child(kKeptChildren);
        waypoint.SetParent(*parent, true);
        gidilecekNoktalar.emplace_back(waypoint);
    }
    if (!gidilecekNoktalar.empty() && gidilecekNoktalar[0])
        GetObject().SetWorldPosition(gidilecekNoktalar[0]->WorldPosition());
}

void FlyController::OnEnable() {
    // Guards against registering the step twice. The step's name holds this object's address, so
    // controllers do not clash and OnDisable can build the same name again.
    if (stepping) return;
    stepping = true;
    engine::Engine::AddStep(engine::Phase::FixedStep, fmt::format("fly-{}", static_cast<const void*>(this)),
                            [this, life = LifeFlag()] {
                                // The shared life flag is captured by value, so it can still be
                                // read if the controller is gone, and the step then does nothing.
                                if (life->alive) FixedStep();
                            });
}

// Also runs on destruction, perhaps after an earlier disable; the flag keeps the step from being
// removed twice.
void FlyController::OnDisable() {
    if (stepping) engine::Engine::RemoveStep(fmt::format("fly-{}", static_cast<const void*>(this)));
    stepping = false;
}

void FlyController::FixedStep() {
    // Read anew on each step, so a hit speeds up the patrol in the middle of a leg.
    FlySpeed = ChildFlySpeed();
    noktalaraGit();
}

void FlyController::noktalaraGit() {
    // A fly needs two waypoints to walk between.
    if (gidilecekNoktalar.size() < 2) return;
    const auto last = static_cast<int>(gidilecekNoktalar.size()) - 1;
    // The counter is a described field and may not fit the number of waypoints found, so it is
    // brought into range before it is used as an index.
    aradakiMesafeSayaci = std::clamp(aradakiMesafeSayaci, 0, last);
    const auto& target = gidilecekNoktalar[static_cast<size_t>(aradakiMesafeSayaci)];
    if (!target) return;
    const glm::vec2 position = Position();
    const glm::vec2 goal = engine::Physics::ToWorld(target->WorldPosition());
    // The heading is worked out once per leg and kept until arrival. Normalizing a zero vector
    // would give NaN, so a fly already on its goal gets a zero heading; with the default counter
    // this is the first step, as Start places it on waypoint 0.
    if (aradakiMesafeyiBirkereAl) {
        const glm::vec2 heading = goal == position ? glm::vec2(0) : glm::normalize(goal - position);
        aradakiMesafe = {heading.x, heading.y, 0};
        aradakiMesafeyiBirkereAl = false;
    }
    // Mirrors the fly when its goal lies to the left.
    GetObject().SetScale(goal.x - position.x < 0 ? glm::vec3(-1, 1, 1) : glm::vec3(1, 1, 1));
    const float dist = glm::length(goal - position);
    // Computed in physics units and converted to the canvas afterwards. With a fixed step of 0.02
    // seconds, a calm fly moves 0.02 units and an angry one 0.06.
    const glm::vec2 step = glm::vec2(aradakiMesafe) * engine::Time::FixedDelta() * FlySpeed;
    GetObject().SetWorldPosition(engine::Physics::ToCanvas(position + step));
    if (dist >= kArrivalDistance) return;
    aradakiMesafeyiBirkereAl = true;
    // Turns round at either end: with three waypoints the targets run 0, 1, 2, 1, 0. At least two
    // waypoints are certain here, so last is 1 or more and the decrement cannot go below 0.
    if (aradakiMesafeSayaci == last) {
        ilerimiGerimi = false;
        --aradakiMesafeSayaci;
    } else if (aradakiMesafeSayaci == 0) {
        ilerimiGerimi = true;
        ++aradakiMesafeSayaci;
    } else {
        aradakiMesafeSayaci += ilerimiGerimi ? 1 : -1;
    }
}

void RandomMovement::Describe(engine::Fields<RandomMovement>& fields) {
    fields("velocidadMax", &RandomMovement::velocidadMax)("screenPosition3", &RandomMovement::screenPosition3);
}

void RandomMovement::Start() {
    auto& random = engine::Random::Shared();
    const glm::vec2 pixels = engine::Screen::PixelSize();
    screenX = random.Range(0.0f, pixels.x);
    screenY = random.Range(0.0f, pixels.y);
    screenZ = random.Range(kNearClip, kFarClip);
    StartRoutine(MoveObject());
}

engine::Routine RandomMovement::MoveObject() {
    for (;;) {
        // The loop has no end, so this wait is what gives control back to the engine in each
        // round.
        co_await engine::EndOfFrame();
        tiempo += engine::Time::Delta();
        const glm::vec2 current = GetObject().GetTransform().position;
        const glm::vec2 target(screenPosition3.x, screenPosition3.y);
        // Covers a growing share of the remaining way per frame: at a speed of 0.02 it is a tenth
        // after 5 seconds and a fifth after 10, when the clock restarts and the pull begins again
        // from nothing.
        GetObject().SetPosition(current + (target - current) * (tiempo * velocidadMax));
        if (tiempo > kRestartSeconds) {
            tiempo = 0;
            screenPosition.z = 0;
        }
    }
}

void DiamondBrickSpawner::Describe(engine::Fields<DiamondBrickSpawner>& fields) {
    fields("diamond", &DiamondBrickSpawner::diamond)("brick", &DiamondBrickSpawner::brick)(
        "diamondsParent", &DiamondBrickSpawner::diamondsParent)("bricksParent", &DiamondBrickSpawner::bricksParent)(
        "dNumber", &DiamondBrickSpawner::dNumber)("bNumber", &DiamondBrickSpawner::bNumber);
}

}  // namespace meta
