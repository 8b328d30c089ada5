/*
 * Readies an item for taps each time it is enabled and offers calls for its tap sound and board
 * picture. OnEnable has to run first, since ApplyBoardSprite does nothing without the sprite item
 * found there.
 */
#include "TapBehaviour.h"

#include "ActiveBelow.h"
#include "PlayConditions.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/audio/Audio.h"
#include "engine/core/Object.h"
#include "kitchen/core/DragAndDropCell.h"
#include "kitchen/core/SpriteChangableItem.h"

namespace kitchen {

ENGINE_TYPE(TapBehaviour);

void TapBehaviour::Describe(engine::Fields<TapBehaviour>& fields) {
    fields("afterTapType", &TapBehaviour::afterTapType)("KeepTheSameFoodType", &TapBehaviour::KeepTheSameFoodType);
    fields("ingredientTapSound", &TapBehaviour::ingredientTapSound)("OnBoardSprites", &TapBehaviour::OnBoardSprites);
}

void TapBehaviour::OnEnable() {
    spriteChangableItem = GetObject().Get<SpriteChangableItem>();
    // Enabling again would otherwise list the same effects twice.
    tapEffects.clear();
    if (auto* root = GetObject().Parent()) {
        for (size_t i = 0; i < root->ChildCount(); ++i) {
            engine::Object& child = root->Child(i);
            if (child.Name() != kEffectsName) continue;
            for (auto* effect : ActiveBelow<engine::ParticleSystem>(child)) tapEffects.emplace_back(effect);
            // Only the first child of that name counts, even if it holds no effects.
            break;
        }
    }
    PlayConditions::EnsurePool(afterTapType);
}

void TapBehaviour::PlayTapStartSound() {
    if (ingredientTapSound) engine::Audio::Post(ingredientTapSound->event.value, &GetObject());
}

void TapBehaviour::ApplyBoardSprite(int index) {
    // An index outside the list, such as 3 with three sprites, leaves the picture unchanged.
    if (!spriteChangableItem || index < 0 || static_cast<size_t>(index) >= OnBoardSprites.size()) return;
    spriteChangableItem->ChangeImage(OnBoardSprites[static_cast<size_t>(index)]);
}

}  // namespace kitchen
