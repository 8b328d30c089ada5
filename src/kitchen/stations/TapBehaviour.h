#pragma once
// The part of a food item that can be cut on a board.

#include <vector>

#include "data/tables/FoodTypeData.h"
#include "engine/audio/AudioEmitter.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace engine {
class ParticleSystem;
}

namespace kitchen {

class SpriteChangableItem;

// Says what a cut produces, which pictures the item shows while it is cut, and which sound and
// puffs each tap gives.
class TapBehaviour : public engine::Component {
public:
    static constexpr const char* kEffectsName = "TapEffect";

    data::FoodTypeData afterTapType;
    bool KeepTheSameFoodType = false;
    engine::Ref<engine::AudioEmitter> ingredientTapSound;
    std::vector<engine::SpriteName> OnBoardSprites;

    static void Describe(engine::Fields<TapBehaviour>& fields);

    void PlayTapStartSound();
    void ApplyBoardSprite(int index);
    static bool ValidateBoardSprites(const std::vector<engine::SpriteName>& sprites) { return !sprites.empty(); }
    static bool ValidateSprite(const engine::SpriteName& sprite) { return !sprite.Empty(); }
    const std::vector<engine::Ref<engine::ParticleSystem>>& GetTapEffects() const { return tapEffects; }
    SpriteChangableItem* Item() const { return spriteChangableItem.Get(); }

protected:
    void OnEnable() override;

private:
    std::vector<engine::Ref<engine::ParticleSystem>> tapEffects;
    engine::Ref<SpriteChangableItem> spriteChangableItem;
};

}  // namespace kitchen
