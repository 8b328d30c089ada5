/*
 * Carries a sugar cube from waiting on the catapult to its removal. Awake gives it a random
 * picture and holds it kinematic with the trail off, and OnThrow frees the body and moves State to
 * Thrown. A fixed step, registered while the component is enabled, then watches the speed and
 * starts the delayed destruction once the cube has nearly stopped.
 */
#include "Sugar.h"

#include <fmt/format.h>

#include "FieldDecor.h"
#include "MiniGameManager.h"
#include "SlingShot.h"
#include "engine/animation/TrailRenderer.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace meta {

ENGINE_TYPE(Sugar);

namespace {

// The address keeps the names of live cubes apart, and OnDisable can rebuild the same name to
// remove the step.
std::string StepName(const Sugar* sugar) {
    return fmt::format("sugar-{}", static_cast<const void*>(sugar));
}

}  // namespace

void Sugar::Describe(engine::Fields<Sugar>& fields) {
    fields("spriteList", &Sugar::spriteList)("sugarDestroyed", &Sugar::sugarDestroyed)("State", &Sugar::State);
}

void Sugar::Awake() {
    if (!spriteList.empty()) {
        // The pick is used directly as an index, so the upper bound must be exclusive: three
        // sprites allow 0, 1 or 2.
        const int pick = engine::Random::Shared().Range(0, static_cast<int>(spriteList.size()));
        if (auto* image = GetObject().FindInChildren<engine::Image>(true))
            image->SetSprite(spriteList[static_cast<size_t>(pick)].value);
    }
    SetTrailEnabled(false);
    // Over the glass, the creature and the flies that a cube flies past.
    if (auto* trail = Trail()) trail->sortingLayerName = engine::SortingLayers::kForeground;
    if (auto* body = GetObject().Get<engine::Rigidbody2D>()) body->SetKinematic(true);
    State = SugarState::BeforeThrown;
    canvas = GetObject().FindInParents<engine::Canvas>();
    gm = GetObject().FindInParents<MiniGameManager>();
    if (canvas) foundDiamondScore = canvas->GetObject().FindInChildren<DiamondScore>(true);
}

void Sugar::OnEnable() {
    if (stepping) return;
    stepping = true;
    engine::Engine::AddStep(engine::Phase::FixedStep, StepName(this), [this, life = LifeFlag()] {
        if (life->alive) FixedStep();
    });
}

void Sugar::OnDisable() {
    if (stepping) engine::Engine::RemoveStep(StepName(this));
    stepping = false;
}

engine::TrailRenderer* Sugar::Trail() const {
    auto* holder = MiniGameManager::TrailOf(GetObject());
    return holder ? holder->Get<engine::TrailRenderer>() : nullptr;
}

void Sugar::SetTrailEnabled(bool enabled) {
    if (auto* trail = Trail()) trail->SetEnabled(enabled);
}

// The launch velocity has to be set before the next fixed step, because a Thrown cube at zero
// speed counts as stopped.
void Sugar::OnThrow() {
    SetTrailEnabled(true);
    if (auto* body = GetObject().Get<engine::Rigidbody2D>()) {
        body->SetKinematic(false);
        body->SetGravityScale(SlingShot::kThrownGravityScale);
    }
    State = SugarState::Thrown;
}

void Sugar::FixedStep() {
    if (State != SugarState::Thrown || sugarDestroyed || DestroyRequested()) return;
    const auto* body = GetObject().Get<engine::Rigidbody2D>();
    if (!body) return;
    const glm::vec2 velocity = body->Velocity();
    // Compares the squared speed, so no root is needed: 1.4 units per second gives 1.96 and counts
    // as stopped, 1.5 gives 2.25 and flies on.
    if (velocity.x * velocity.x + velocity.y * velocity.y > Constants::minVelocity) return;
    if (gm) gm->KeepTrailOf(GetObject());
    StartRoutine(DestroyAfter(kRemoveDelay));
}

engine::Routine Sugar::DestroyAfter(float seconds) {
    // Set before the wait, so later fixed steps return early instead of starting a second
    // countdown.
    sugarDestroyed = true;
    co_await engine::Seconds(seconds);
    engine::Destroy(GetObject());
}

}  // namespace meta
