/*
 * Keeps references to its toggles and makes them exclusive by switching members off with
 * SetIsOnWithoutNotify and raising their events itself. That route does not ask MayTurnOff, so
 * NotifyOn and SetAllOff can turn off a member that a tap could not.
 */
#include "ToggleGroup.h"

#include <algorithm>

#include "Toggle.h"

namespace engine {

ENGINE_TYPE(ToggleGroup);

void ToggleGroup::Register(Toggle& toggle) {
    if (std::find(toggles_.begin(), toggles_.end(), &toggle) == toggles_.end()) toggles_.emplace_back(&toggle);
}

void ToggleGroup::Unregister(Toggle& toggle) {
    // Empty references are dropped along with the toggle that leaves.
    std::erase_if(toggles_, [&toggle](const Ref<Toggle>& member) { return !member || member == &toggle; });
}

void ToggleGroup::NotifyOn(Toggle& toggle) {
    // Copy: turning a member off raises its event, whose listeners may change the group.
    std::vector<Ref<Toggle>> members = toggles_;
    for (auto& member : members)
        if (member && member.Get() != &toggle && member->isOn) {
            member->SetIsOnWithoutNotify(false);
            member->onValueChanged.Invoke(false);
        }
}

bool ToggleGroup::MayTurnOff(const Toggle& toggle) const {
    if (allowSwitchOff) return true;
    // If another member is on as well, this one may go off and the group still has one on.
    for (const auto& member : toggles_)
        if (member && member.Get() != &toggle && member->isOn) return true;
    return false;
}

bool ToggleGroup::AnyOn() const {
    return FirstOn() != nullptr;
}

Toggle* ToggleGroup::FirstOn() const {
    for (const auto& member : toggles_)
        if (member && member->isOn) return member.Get();
    return nullptr;
}

void ToggleGroup::SetAllOff() {
    std::vector<Ref<Toggle>> members = toggles_;
    for (auto& member : members)
        if (member && member->isOn) {
            member->SetIsOnWithoutNotify(false);
            member->onValueChanged.Invoke(false);
        }
}

}  // namespace engine
