#pragma once
// The three faces of a boost toggle: buy more, the stock, chosen.

#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace meta {

// Finds the children "BoostNeedToBuyIcon", "BoostUnselectedIcon" (with the stock's text) and
// "BoostSelectedIcon" unless all three are set, and shows one of them.
class BoostButtonIcons : public engine::Component {
public:
    static constexpr const char* kNeedToBuyName = "BoostNeedToBuyIcon";
    static constexpr const char* kUnselectedName = "BoostUnselectedIcon";
    static constexpr const char* kSelectedName = "BoostSelectedIcon";

    static void Describe(engine::Fields<BoostButtonIcons>& fields);

    void Init();
    // No stock: only the buy-more face; else only the stock, with its count.
    void SetIcons(int boostAmount);
    // Chosen: only the chosen face; else only the stock.
    void IconActivation(bool condition);

protected:
    void Awake() override { Init(); }

private:
    engine::Ref<engine::Object> boostNeedToBuyIcon;
    engine::Ref<engine::Object> boostUnselectedIcon;
    engine::Ref<engine::Object> boostSelectedIcon;
};

}  // namespace meta
