/*
 * Keeps a chosen index within the options and builds the open list as a temporary object tree at
 * the top of the scene. A click opens it through Show, which makes the overlay, a tap catcher, the
 * panel and one item per option. Items lead back to SetValue and the catcher to Hide, and Hide
 * tears the whole tree down. The overlay reference doubles as the open or closed state.
 */
#include "Dropdown.h"

#include <algorithm>

#include "Canvas.h"
#include "HitArea.h"
#include "Input.h"
#include "Screen.h"
#include "Toggle.h"
#include "engine/scene/SceneFiles.h"

namespace engine {

ENGINE_TYPE(Dropdown);

namespace {

// Parenting the overlay here gives it no canvas of the control's above it, so it counts as a root
// canvas and is sized to the window.
Object& SceneRoot(Object& object) {
    Object* root = &object;
    while (root->Parent()) root = root->Parent();
    return *root;
}

void Stretch(Object& object) {
    Transform& transform = object.Edit();
    transform.anchorMin = glm::vec2(0);
    transform.anchorMax = glm::vec2(1);
    transform.position = transform.size = glm::vec2(0);
}

}  // namespace

void Dropdown::Describe(Fields<Dropdown>& fields) {
    fields.Inherit<Selectable>();
    fields("options", &Dropdown::options)("value", &Dropdown::value)("caption", &Dropdown::caption);
    fields("list", &Dropdown::list)("item", &Dropdown::item)("onValueChanged", &Dropdown::onValueChanged);
    fields.Call("SetValue", &Dropdown::SetValue).Call("Show", &Dropdown::Show).Call("Hide", &Dropdown::Hide);
}

void Dropdown::OnEnable() {
    Selectable::OnEnable();
    // Brings a stored value into range and refreshes the caption without raising the event.
    SetValueWithoutNotify(value);
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    Hide();
}

void Dropdown::SetValue(int index) {
    const int old = value;
    SetValueWithoutNotify(index);
    Hide();
    // Compares after clamping: with three options and value 2, asking for 9 ends at 2 and raises
    // nothing. The list is closed by now, so a listener may open it again.
    if (value != old) onValueChanged.Invoke(value);
}

void Dropdown::SetValueWithoutNotify(int index) {
    // With no options the value is 0, which is not a valid index, so code reading options[value]
    // must check for empty first.
    value = options.empty() ? 0 : std::clamp(index, 0, static_cast<int>(options.size()) - 1);
    ShowCaption();
}

void Dropdown::ShowCaption() {
    if (caption) caption->SetText(options.empty() ? std::string() : options[value]);
}

void Dropdown::OnClick(const PointerEvent&) {
    if (!IsInteractable()) return;
    if (Shown())
        Hide();
    else
        Show();
}

void Dropdown::Show() {
    if (Shown() || options.empty()) return;
    Object& overlay = CreateDropdownList(list);
    overlay_ = overlay;
    // While the list is open, back closes it and is consumed. The returned id is what Hide needs
    // to remove the listener.
    backListener_ = Input::OnBack.Add(
        [this] {
            Hide();
            Input::ConsumeBack();
        },
        LifeFlag());
    // An override that does not call the base leaves `content_` unset, and the items then go
    // straight into the overlay.
    Object& content = content_ ? *content_ : overlay;
    items_.clear();
    for (int i = 0; i < static_cast<int>(options.size()); ++i) items_.emplace_back(BuildItem(content, i));
}

Object& Dropdown::CreateDropdownList(const TemplateName& listTemplate) {
    Object& overlay = SceneRoot(GetObject()).AddChild(GetObject().Name() + " List");
    overlay.Add<Canvas>().sortingOrder = kOverlayOrder;
    // Added before the list so that it lies behind it; otherwise it would take the taps meant for
    // the items.
    Object& blocker = overlay.AddChild("Blocker");
    Stretch(blocker);
    blocker.Add<HitArea>().color = Color{0, 0, 0, 0};
    blocker.Add<DropdownBlocker>().owner = this;
    content_ = BuildList(overlay, listTemplate);
    return overlay;
}

Object& Dropdown::BuildList(Object& overlay, const TemplateName& listTemplate) {
    Object& panel = listTemplate.Empty()
                        ? overlay.AddChild("List")
                        : SceneFiles::Instantiate(SceneFiles::RequireTemplate(listTemplate.value), overlay);
    // Hang the list from this control's bottom-left corner, as wide as the control; when the
    // window has no room below for it, stand it on the control's top-left corner instead.
    const auto corners = GetObject().WorldCorners();
    Transform& transform = panel.Edit();
    transform.anchorMin = transform.anchorMax = glm::vec2(0.5f);
    transform.size.x = corners[3].x - corners[0].x;
    // A template keeps its own height. The plain panel gets one row per option, so 4 options make
    // 440.
    if (listTemplate.Empty()) transform.size.y = kPlainItemHeight * static_cast<float>(options.size());
    const float windowEdge = Screen::CanvasSize().y * 0.5f;
    const float roomBelow = corners[0].y + windowEdge, roomAbove = windowEdge - corners[1].y;
    // In a window 1080 high, a control from y -300 to -220 has 240 below and 760 above, so a 440
    // list opens upwards. If neither side has room, the larger one is used, and below wins a tie.
    const bool below = transform.size.y <= roomBelow || roomBelow >= roomAbove;
    // The pivot is the panel corner that touches the control, so the panel extends away from it.
    transform.pivot = below ? glm::vec2(0, 1) : glm::vec2(0, 0);
    panel.SetWorldPosition(below ? corners[0] : corners[1]);
    Object* content = panel.Find("Content");
    return content ? *content : panel;
}

Object& Dropdown::BuildItem(Object& content, int index) {
    Object* built = nullptr;
    if (item.Empty()) {
        built = &content.AddChild("Item");
        built->Add<HitArea>();
        Object& label = built->AddChild("Label");
        Stretch(label);
        label.Add<Text>();
        // Plain items stack downwards from the top.
        Transform& transform = built->Edit();
        transform.anchorMin = glm::vec2(0, 1);
        transform.anchorMax = glm::vec2(1, 1);
        transform.pivot = glm::vec2(0.5f, 1);
        transform.size = glm::vec2(0, kPlainItemHeight);
        // Negative y goes down from the top anchor: item 2 sits at -220.
        transform.position = glm::vec2(0, -kPlainItemHeight * static_cast<float>(index));
    } else {
        built = &SceneFiles::Instantiate(SceneFiles::RequireTemplate(item.value), content);
    }
    built->SetName("Item " + std::to_string(index) + " " + options[index]);
    if (auto* label = built->FindInChildren<Text>(true)) label->SetText(options[index]);
    // Marks the current option without the toggle reporting a change.
    if (auto* toggle = built->Get<Toggle>()) toggle->SetIsOnWithoutNotify(index == value);
    // Added to template items as well, so a template needs no picking logic of its own.
    auto& picker = built->Add<DropdownItem>();
    picker.owner = this;
    picker.index = index;
    return *built;
}

// Also runs when nothing is open, from SetValue and OnDisable, so every step has to cope with
// empty references and a listener id of 0.
void Dropdown::Hide() {
    if (backListener_) Input::OnBack.Remove(backListener_);
    backListener_ = 0;
    items_.clear();
    if (overlay_) Destroy(*overlay_);
    // From here Shown() is false and the next Show builds a new list.
    overlay_.Reset();
    content_.Reset();
}

}  // namespace engine
