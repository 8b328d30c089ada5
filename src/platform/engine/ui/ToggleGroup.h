#pragma once
// Keeps at most one of its toggles on.

#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Toggle;

// The toggles that name this group are exclusive: turning one on turns the others off. Unless
// `allowSwitchOff` is set, the one that is on cannot be turned off by tapping it.
class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    static void Describe(Fields<ToggleGroup>& fields) { fields("allowSwitchOff", &ToggleGroup::allowSwitchOff); }

    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);
    // A member turned on: the others go off.
    void NotifyOn(Toggle& toggle);
    // Whether a member that is on may go off now.
    bool MayTurnOff(const Toggle& toggle) const;
    bool AnyOn() const;
    Toggle* FirstOn() const;
    void SetAllOff();

private:
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
