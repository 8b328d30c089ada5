#pragma once
// A sugar cube of the slingshot: it waits on the catapult, flies, and goes once it comes to rest.

#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class Canvas;
class TrailRenderer;
}  // namespace engine

namespace meta {

class MiniGameManager;
class DiamondScore;

enum class SugarState { BeforeThrown, Thrown };

// A cube has a rigid body, a circle collider, its trail on its first child and its picture below.
// It is kinematic until thrown; a thrown cube that has all but stopped leaves its trail behind and
// disappears a second later.
class Sugar : public engine::Component {
public:
    static constexpr float kRemoveDelay = 1;

    static void Describe(engine::Fields<Sugar>& fields);

    void OnThrow();
    engine::Routine DestroyAfter(float seconds);

    engine::Ref<engine::Canvas> canvas;
    std::vector<engine::SpriteName> spriteList;
    engine::Ref<MiniGameManager> gm;
    engine::Ref<DiamondScore> foundDiamondScore;
    bool sugarDestroyed = false;
    SugarState State = SugarState::BeforeThrown;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void FixedStep();
    engine::TrailRenderer* Trail() const;
    void SetTrailEnabled(bool enabled);

    bool stepping = false;
};

}  // namespace meta

ENGINE_ENUM(meta::SugarState, "BeforeThrown", "Thrown");
