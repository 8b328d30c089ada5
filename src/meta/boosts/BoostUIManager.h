#pragma once
// The in-level panel that shows the boosts the running level started with.

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "level/GamePlayData.h"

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
    // The running level's figures as they were when the panel was last shown.
    level::GamePlayData gameplayData;
    engine::Ref<engine::Object> mainPanel;
    std::array<bool, 3> activatedBoosts{};
    engine::Ref<engine::Object> burnProofObject;
    engine::Ref<engine::Object> instantCookObject;
    engine::Ref<engine::Object> doublePriceObject;
};

}  // namespace meta
