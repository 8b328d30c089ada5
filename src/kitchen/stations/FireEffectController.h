#pragma once
// A station's fire: burning while a level runs, out while it is paused or reset.

#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace shell {
class ParticleAnimator;
}

namespace kitchen {

// Lights its particles at the level start (when `startAnimationOnStart`) and at every resume, and
// puts them out on pause and on a reset of the level.
class FireEffectController : public engine::Component {
public:
    bool startAnimationOnStart = true;

    static void Describe(engine::Fields<FireEffectController>& fields);

    void StartAnimation();
    void StopAnimation();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Ref<shell::ParticleAnimator> particleAnimator;
};

}  // namespace kitchen
