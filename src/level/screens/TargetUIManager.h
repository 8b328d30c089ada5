#pragma once
// Shows the goal icons of one goal group and its target value.

#include <optional>
#include <string>
#include <vector>

#include "TargetUI.h"

namespace engine {
class Text;
}  // namespace engine

namespace level {

// Sits above a set of goal icons: the HUD bar, the goal window, the level-end screen and the level
// details each carry one. It collects the icons below it once, sorted into main and secondary,
// then shows those of a group: the one main icon of its goal and one icon per secondary goal.
class TargetUIManager : public engine::Component {
public:
    static void Describe(engine::Fields<TargetUIManager>& fields);

    // Collects and hides the icons; later calls do nothing.
    void Init();
    void SetTargetUI(const TargetGroup& targetGroup);
    void DeactivateAllTargetUI();
    void SetTargetValueText(std::string stringToPass);

    const std::vector<engine::Ref<TargetUI>>& MainTargets() const { return *mainTargets; }
    const std::vector<engine::Ref<TargetUI>>& SecondaryTargets() const { return *secondaryTargets; }

protected:
    void Awake() override { Init(); }

private:
    std::optional<std::vector<engine::Ref<TargetUI>>> mainTargets;
    std::optional<std::vector<engine::Ref<TargetUI>>> secondaryTargets;
    engine::Ref<engine::Text> goalAmountText;
    engine::Ref<engine::Object> secondaryTargetParent;
};

}  // namespace level
