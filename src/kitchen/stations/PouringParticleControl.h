#pragma once
// Key-frame calls of a pouring animation: particles, a sprite swap and the main item's alpha.

#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace engine {
class Animator;
class Image;
class ParticleSystem;
}  // namespace engine

namespace kitchen {

// Operations that a pouring animation calls at its key frames.
class PouringParticleControl : public engine::Component {
public:
    static constexpr float kChildPourSeconds = 2;
    static constexpr float kPouringAlpha = 0.6f;
    static constexpr float kPouredAlpha = 0.65f;

    static void Describe(engine::Fields<PouringParticleControl>& fields);

    void PlayAnim();
    void StopAnim();
    void ChangeSpriteTo();
    void TurnOnMainItemAlpha();
    void TurnOffMainItemAlphaAndPlayAnim();
    void TurnOffMainItemAlpha();
    void ResetAnimatorAsEnd();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    engine::Routine ChildPour();
    void SetMainItemAlpha(float alpha);

    engine::Ref<engine::ParticleSystem> particleAnimator;
    engine::Ref<engine::Image> animatedObjectImage;
    engine::SpriteName spriteToChangeTo;
    engine::SpriteName initialSprite;
    engine::Ref<engine::Image> mainItem;
    engine::Ref<engine::Object> childAnimItem;
    engine::Ref<engine::Image> childAnimItemImage;
    engine::Ref<engine::Animator> ChildAnimator;
};

}  // namespace kitchen
