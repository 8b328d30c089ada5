#pragma once
// One animated picture for a slot of several cooking places: how many work, and whether any does.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace engine {
class Animator;
}
namespace shell {
class TransformRotationAnimator;
}
namespace world {
class SlotUpgrader;
}

namespace kitchen {

class PreparedItemCell;

// Beside a slot group: tells the machine's animator how many places are active at each level
// start, and switches its working animation (or a wiggle) on when any place starts cooking and
// off when the last one is done or the level is reset.
class SlotAmountBasedAnimPlayer : public engine::Component {
public:
    static constexpr float kCookingThreshold = 0.1f;

    static void Describe(engine::Fields<SlotAmountBasedAnimPlayer>& fields);

    void SubscribeToOnPrepare();
    void ArrangeForSlotNumber();
    void AnimationSetter(bool boolToSet);
    void MakeCellsWork();
    bool CheckStatusOfAllCells() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void RemoveStopListeners();

    engine::Ref<world::SlotUpgrader> slotUpgrader;
    std::vector<engine::Ref<PreparedItemCell>> preparedItemCells;
    engine::Ref<engine::Animator> anim;
    engine::Ref<shell::TransformRotationAnimator> rotationAnimator;
    int slotNumber = 0;
    // The stop listeners on each cell's OnInitialized and OnEndOfPrepared, by cell.
    std::vector<std::pair<int, int>> stopListeners;
};

}  // namespace kitchen
