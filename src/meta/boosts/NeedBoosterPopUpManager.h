#pragma once
// After a failed level, a small popup that offers a boost the player holds.

#include "data/save/MoneyType.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace meta {

// Sits over the popup "NeedBoosterPopUp". When it starts after a failed level, it offers the first
// boost the player can pay one unit of (instant cook, then double price, then burn-proof): its
// picture, and an equip button that switches that boost on in the level details.
class NeedBoosterPopUpManager : public engine::Component {
public:
    static constexpr const char* kBoosterImagePath = "NeedBoosterPopUp/BoosterImage";
    static constexpr const char* kEquipButtonPath = "NeedBoosterPopUp/EquipButton";

    static void Describe(engine::Fields<NeedBoosterPopUpManager>& fields);

    void SetBoostAndShowPopUp(data::MoneyType boostType);

protected:
    void Start() override;

private:
    engine::Routine ShowWhenMenusSettle();

    engine::Ref<engine::Image> activeBoosterImage;
    engine::Ref<engine::Button> equipButton;
};

}  // namespace meta
