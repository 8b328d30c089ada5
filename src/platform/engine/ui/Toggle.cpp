/*
 * Holds an on/off state, shows it through `graphic` and settles it with the group. A click goes
 * through Switch to SetIsOn, where the group may refuse, then to SetIsOnWithoutNotify, and the
 * toggle's own event comes last.
 */
#include "Toggle.h"

#include "ToggleGroup.h"

namespace engine {

ENGINE_TYPE(Toggle);

void Toggle::Describe(Fields<Toggle>& fields) {
    fields.Inherit<Selectable>();
    fields("isOn", &Toggle::isOn)("graphic", &Toggle::graphic)("group", &Toggle::group);
    fields("onValueChanged", &Toggle::onValueChanged);
    fields.Call("SetIsOn", &Toggle::SetIsOn).Call("Switch", &Toggle::Switch);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    JoinGroup();
    ShowState();
}

void Toggle::Start() {
    JoinGroup();
    ShowState();
}

void Toggle::JoinGroup() {
    if (!group) return;
    group->Register(*this);
    // A toggle that joins while on switches the others off, so the last to join wins.
    if (isOn) group->NotifyOn(*this);
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    if (group) group->Unregister(*this);
}

void Toggle::SetIsOn(bool value) {
    if (value == isOn) return;
    if (group) group->Register(*this);
    if (!value && group && !group->MayTurnOff(*this)) return;
    SetIsOnWithoutNotify(value);
    onValueChanged.Invoke(isOn);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    if (value == isOn) return;
    isOn = value;
    // Members switched off here do raise their events, and before this toggle raises its own.
    if (isOn && group && ActiveAndEnabled()) group->NotifyOn(*this);
    ShowState();
}

void Toggle::OnClick(const PointerEvent&) {
    if (IsInteractable()) Switch();
}

void Toggle::ShowState() {
    if (graphic) graphic->SetActive(isOn);
}

}  // namespace engine
