#pragma once
// A control that shows its chosen option and, tapped, a list of all of them over everything.

#include <string>
#include <vector>

#include "engine/text/Text.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/ValueEvent.h"

namespace engine {

// Tapped, opens a list of `options` on an overlay canvas above every other of the default sorting
// layer, under itself: the `list` template (whose "Content" child holds the items, else itself)
// with one `item` template per option, whose first text shows the option. Tapping an item picks
// it; tapping elsewhere closes.
class Dropdown : public Selectable, public ClickHandler {
public:
    // Above every canvas of its layer, so the open list covers the screens it opens on.
    static constexpr int kOverlayOrder = 30000;
    static constexpr float kPlainItemHeight = 110;

    std::vector<std::string> options;
    int value = 0;
    Ref<Text> caption;
    TemplateName list;
    TemplateName item;
    ValueEvent<int> onValueChanged;

    static void Describe(Fields<Dropdown>& fields);

    void SetValue(int index);
    void SetValueWithoutNotify(int index);
    void Show();
    void Hide();
    bool Shown() const { return static_cast<bool>(overlay_); }
    // The open list's items, in option order.
    const std::vector<Ref<Object>>& Items() const { return items_; }

    void OnClick(const PointerEvent& event) override;

protected:
    void OnEnable() override;
    void Start() override { SetValueWithoutNotify(value); }
    void OnDisable() override;
    // Makes the open list's overlay (a root canvas, with its tap catcher and the list from the
    // template, or a plain one) and returns it; the items go in after. A subclass may place the
    // overlay's canvas otherwise.
    virtual Object& CreateDropdownList(const TemplateName& listTemplate);

private:
    Object& BuildList(Object& overlay, const TemplateName& listTemplate);
    Object& BuildItem(Object& content, int index);
    void ShowCaption();

    Ref<Object> overlay_;
    Ref<Object> content_;  // where the open list's items go
    int backListener_ = 0;
    std::vector<Ref<Object>> items_;
};

// One option of an open list: tapping it picks the option.
class DropdownItem : public Component, public ClickHandler {
public:
    Ref<Dropdown> owner;
    int index = 0;

    void OnClick(const PointerEvent&) override {
        if (owner) owner->SetValue(index);
    }
};

// The catcher behind an open list: a tap on it closes the list.
class DropdownBlocker : public Component, public ClickHandler {
public:
    Ref<Dropdown> owner;

    void OnClick(const PointerEvent&) override {
        if (owner) owner->Hide();
    }
};

}  // namespace engine
