#pragma once
// The in-level panel that shows the boosts the running level started with.

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace level {
class GamePlayData;
}  // namespace level

namespace meta {

// In the level's interface. Each time it is shown it hides itself when the level runs without
// boosts, and otherwise shows one picture per boost in force.
class BoostUIManager : public engine::Component {
public:
    static void Describe(engine::Fields<BoostUIManager>& fields);

    void ShowUsedBoosts();

protected:
    void OnEnable() override;

private:
    engine::Ref<engine::Object> mainPanel;
    std::array<bool, 3> activatedBoosts{};
    engine::Ref<engine::Object> burnProofObject;
    engine::Ref<engine::Object> instantCookObject;
    engine::Ref<engine::Object> doublePriceObject;
};

}  // namespace meta
