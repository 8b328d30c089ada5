/*
 * Collects pointer, back, text and key input in a queue and delivers it to components in the
 * engine's input phase. The feeding methods only append; Dispatch takes the waiting events in
 * order, and Handle turns each into a press, move or release, a back notice, or a call on the
 * focused receiver. Pointer events start from the topmost graphic hit and climb to the nearest
 * object with a fitting handler. The press, the focus and the hovered object last between events
 * as Refs, which are tested again before use because handlers may destroy their targets.
 */
#include "Input.h"

#include <glm/geometric.hpp>

#include <algorithm>

#include "Canvas.h"
#include "CanvasGroup.h"
#include "Graphic.h"
#include "Mask.h"
#include "RectMask.h"
#include "Screen.h"
#include "engine/core/Engine.h"
#include "engine/core/Lifecycle.h"

namespace engine {

// One record serves every kind: pixel matters for the pointer kinds, text for Text and key for
// Key. Positions stay in pixels until Handle converts them to canvas units.
struct Input::Queued {
    enum class Kind { Down, Move, Up, Back, Text, Key };
    Kind kind = Kind::Move;
    glm::vec2 pixel{0};
    std::string text;
    Key key = Key::Enter;
};

namespace {

// The press in progress: where it began and which objects take its events.
struct PressState {
    glm::vec2 start{0};
    // Where the previous event of this press was; MakeEvent measures the delta from it.
    glm::vec2 last{0};
    Ref<Object> hit;
    Ref<Object> clickTarget;
    Ref<Object> dragTarget;
    // Stays set once crossed, even if the pointer comes back, and so rules out a click.
    bool beyondThreshold = false;
    // Set only when there is a drag target, unlike beyondThreshold.
    bool dragging = false;
};

std::vector<Input::Queued>& Queue() {
    // Created on first use, so it is ready however early input is fed.
    static std::vector<Input::Queued> queue;
    return queue;
}
PressState press;
Ref<Component> focus;
Ref<Object> hovered;

// Inside a convex outline, whichever way round it runs.
bool InsideConvex(const std::vector<glm::vec2>& outline, glm::vec2 point) {
    if (outline.size() < 3) return false;
    int sign = 0;
    for (size_t i = 0; i < outline.size(); ++i) {
        const glm::vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        // The sign tells on which side of the edge the point lies; inside a convex outline it is
        // the same for each edge.
        const float cross = (b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x);
        // A point in line with an edge favours neither side, so points on the outline count as
        // inside.
        if (cross == 0) continue;
        const int side = cross > 0 ? 1 : -1;
        if (sign != 0 && side != sign) return false;
        sign = side;
    }
    return true;
}

// What is cut away from drawing is cut away from pointers too.
bool MaskedOut(const Object& object, glm::vec2 point) {
    for (auto* mask : object.GetAll<Mask>())
        if (mask->Enabled() && !InsideConvex(mask->Shape(), point)) return true;
    for (auto* mask : object.GetAll<RectMask>())
        if (mask->Enabled() && !object.LocalRect().Contains(object.ToLocal(point))) return true;
    return false;
}

// True when the object and everything below it must ignore the point: a group that lets pointers
// through, a mask that cuts the point away, or a filter that refuses it.
bool BlocksSubtree(const Object& object, glm::vec2 point) {
    for (auto* group : object.GetAll<CanvasGroup>())
        if (group->Enabled() && !group->blocksRaycasts) return true;
    if (MaskedOut(object, point)) return true;
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        Component& component = object.ComponentAt(i);
        auto* filter = dynamic_cast<HitFilter*>(&component);
        if (filter && component.Enabled() && !filter->LetsHit(point)) return true;
    }
    return false;
}

// Graphics that take the point, in drawing order: later ones lie on top.
void CollectHits(Object& object, glm::vec2 point, std::vector<Graphic*>& hits) {
    if (!object.ActiveInHierarchy() || BlocksSubtree(object, point)) return;
    // An object's own graphics go in before its children's, which are drawn over them.
    for (auto* graphic : object.GetAll<Graphic>())
        if (graphic->Enabled() && graphic->raycastTarget && graphic->Hit(point)) hits.push_back(graphic);
    // A child canvas with its own turn is visited by HitsTopFirst; descending into it here would
    // collect its graphics twice and in the wrong place.
    for (size_t i = 0; i < object.ChildCount(); ++i)
        if (!Canvas::OwnTurn(object.Child(i))) CollectHits(object.Child(i), point, hits);
}

// A nested canvas in a turn of its own still answers to the groups and masks above it.
bool BlockedAbove(const Object& object, glm::vec2 point) {
    // Starts at the parent because CollectHits checks the object itself.
    for (const Object* at = object.Parent(); at; at = at->Parent())
        if (BlocksSubtree(*at, point)) return true;
    return false;
}

std::vector<Graphic*> HitsTopFirst(glm::vec2 point) {
    std::vector<Graphic*> hits;
    for (Canvas* canvas : Canvas::InDrawingOrder())
        if (!BlockedAbove(canvas->GetObject(), point)) CollectHits(canvas->GetObject(), point, hits);
    std::reverse(hits.begin(), hits.end());
    return hits;
}

template <class Handler>
bool HasHandler(const Object& object) {
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        Component& component = object.ComponentAt(i);
        // A handler that is disabled or being destroyed does not count, so the event climbs on to
        // an ancestor.
        if (dynamic_cast<Handler*>(&component) && component.ActiveAndEnabled() && !component.DestroyRequested())
            return true;
    }
    return false;
}

// The object itself if it handles the event, else its nearest ancestor that does.
template <class Handler>
Object* Bubble(Object* from) {
    for (Object* object = from; object; object = object->Parent())
        if (HasHandler<Handler>(*object)) return object;
    return nullptr;
}

// Calls every handler on the object; handlers may destroy or deactivate one another meanwhile.
template <class Handler, class Call>
void Send(Object* target, std::string_view what, Call call) {
    if (!target) return;
    // The handlers are gathered before the first call, so components added or removed by a handler
    // do not disturb the walk.
    std::vector<Ref<Component>> handlers;
    for (size_t i = 0; i < target->ComponentCount(); ++i) {
        Component& component = target->ComponentAt(i);
        if (dynamic_cast<Handler*>(&component)) handlers.emplace_back(&component);
    }
    for (auto& handler : handlers) {
        // Checked just before each call, since an earlier handler may have switched this one off.
        if (!handler || !handler->ActiveAndEnabled() || handler->DestroyRequested()) continue;
        Component* component = handler.Get();
        Lifecycle::Guard(&component->GetObject(), what, [&] { call(*dynamic_cast<Handler*>(component)); });
    }
}

PointerEvent MakeEvent(glm::vec2 point) {
    PointerEvent event;
    event.position = point;
    // Measured from press.last, so events must be made before Move updates it.
    event.delta = point - press.last;
    event.pressPosition = press.start;
    event.pressed = press.hit;
    event.dragging = press.dragging;
    return event;
}

Object* HitObject(glm::vec2 point) {
    Graphic* graphic = Input::Hit(point);
    return graphic ? &graphic->GetObject() : nullptr;
}

}  // namespace

void Input::Install() {
    Engine::AddStep(Phase::Input, "Input", [] { Dispatch(); });
}

void Input::PointerDown(glm::vec2 pixel) {
    Queue().push_back({Queued::Kind::Down, pixel, {}, {}});
}
void Input::PointerMove(glm::vec2 pixel) {
    Queue().push_back({Queued::Kind::Move, pixel, {}, {}});
}
void Input::PointerUp(glm::vec2 pixel) {
    Queue().push_back({Queued::Kind::Up, pixel, {}, {}});
}
void Input::Back() {
    Queue().push_back({Queued::Kind::Back, {}, {}, {}});
}
void Input::TypeText(std::string_view utf8) {
    // The text is copied because the view's buffer, such as an SDL event, may be gone by the time
    // Dispatch runs.
    Queue().push_back({Queued::Kind::Text, {}, std::string(utf8), {}});
}
void Input::KeyPress(Key key) {
    Queue().push_back({Queued::Kind::Key, {}, {}, key});
}

Graphic* Input::Hit(glm::vec2 canvasPoint) {
    std::vector<Graphic*> hits = HitsTopFirst(canvasPoint);
    return hits.empty() ? nullptr : hits.front();
}

std::vector<Object*> Input::HitAll(glm::vec2 canvasPoint) {
    std::vector<Object*> objects;
    for (Graphic* graphic : HitsTopFirst(canvasPoint)) {
        Object* object = &graphic->GetObject();
        // An object with several graphics under the point is listed once, at the place of its
        // topmost.
        if (std::find(objects.begin(), objects.end(), object) == objects.end()) objects.push_back(object);
    }
    return objects;
}

void Input::SetFocus(Component* receiver) {
    if (focus.Get() == receiver) return;
    Ref<Component> old = focus;
    // The new focus is in place before the old receiver hears of the loss, so a focus set from
    // OnFocusLost is not overwritten. The new receiver gets no call.
    focus = Ref<Component>(receiver);
    if (auto* lost = old ? dynamic_cast<TextReceiver*>(old.Get()) : nullptr)
        Lifecycle::Guard(&old->GetObject(), "OnFocusLost", [&] { lost->OnFocusLost(); });
}

Component* Input::Focus() {
    return focus.Get();
}

void Input::Dispatch() {
    // The flag thus lasts from a back event until the next dispatch.
    backPressed_ = false;
    // Handlers may feed more input; that waits for the next frame.
    std::vector<Queued> events;
    events.swap(Queue());
    for (const Queued& event : events) Handle(event);
}

void Input::Handle(const Queued& event) {
    switch (event.kind) {
        case Queued::Kind::Down: Press(Screen::ToCanvas(event.pixel)); break;
        case Queued::Kind::Move: Move(Screen::ToCanvas(event.pixel)); break;
        case Queued::Kind::Up: Release(Screen::ToCanvas(event.pixel)); break;
        case Queued::Kind::Back:
            // The taker runs only while its owner is alive, and then replaces the usual route:
            // neither the flag nor OnBack reports the press.
            if (backTaker_ && backTakerOwner_ && backTakerOwner_->alive) {
                // Run from a copy, so a taker that sets or clears the back taker does not destroy
                // the function being run.
                auto taker = backTaker_;
                taker();
                break;
            }
            backPressed_ = true;
            OnBack.Raise();
            break;
        case Queued::Kind::Text:
            // With nothing focused, or a component that takes no text, the cast gives null and the
            // event is dropped.
            if (auto* receiver = dynamic_cast<TextReceiver*>(focus.Get()))
                Lifecycle::Guard(&focus->GetObject(), "OnTypeText", [&] { receiver->OnTypeText(event.text); });
            break;
        case Queued::Kind::Key:
            if (auto* receiver = dynamic_cast<TextReceiver*>(focus.Get()))
                Lifecycle::Guard(&focus->GetObject(), "OnKey", [&] { receiver->OnKey(event.key); });
            break;
    }
}

void Input::Press(glm::vec2 point) {
    if (held_) Release(position_);  // a lost release: finish the old press first
    held_ = true;
    position_ = point;
    press = PressState{};
    press.start = press.last = point;
    Object* hit = HitObject(point);
    press.hit = hit;
    // Pressing outside the focused object and its descendants drops the focus. This comes before
    // the handlers below, so one of them can take the focus anew.
    if (focus && (!hit || (hit != &focus->GetObject() && !hit->IsChildOf(focus->GetObject())))) SetFocus(nullptr);
    // Click and drag targets are found separately: pressing a button inside a scrolling list can
    // click the button and drag the list.
    press.clickTarget = Bubble<ClickHandler>(hit);
    press.dragTarget = Bubble<DragHandler>(hit);
    // The drag target hears of the press at once, before any movement and before OnPointerDown.
    Send<DragHandler>(press.dragTarget.Get(), "OnPressWithin",
                      [event = MakeEvent(point)](DragHandler& handler) { handler.OnPressWithin(event); });
    Send<PointerDownHandler>(Bubble<PointerDownHandler>(hit), "OnPointerDown",
                             [event = MakeEvent(point)](PointerDownHandler& handler) { handler.OnPointerDown(event); });
}

void Input::Hover(glm::vec2 point) {
    Object* target = Bubble<HoverHandler>(HitObject(point));
    if (hovered == target) return;
    PointerEvent event;
    event.position = point;
    Object* left = hovered.Get();
    // Updated before the calls, so a handler sees the new state; the old object is told first,
    // then the new.
    hovered = target;
    Send<HoverHandler>(left, "OnPointerExit", [&event](HoverHandler& handler) { handler.OnPointerExit(event); });
    Send<HoverHandler>(target, "OnPointerEnter", [&event](HoverHandler& handler) { handler.OnPointerEnter(event); });
}

void Input::Move(glm::vec2 point) {
    position_ = point;
    // Hover follows only a free pointer; during a press it stays as it was.
    if (!held_) {
        Hover(point);
        return;
    }
    if (!press.beyondThreshold && glm::distance(point, press.start) > kDragThreshold) {
        // Set even without a drag target, so sliding too far cancels a click there as well.
        press.beyondThreshold = true;
        if (press.dragTarget) {
            press.dragging = true;
            Send<BeginDragHandler>(
                press.dragTarget.Get(), "OnBeginDrag",
                [event = MakeEvent(point)](BeginDragHandler& handler) { handler.OnBeginDrag(event); });
        }
    }
    // The move that starts a drag sends OnBeginDrag and then OnDrag, both with the same delta,
    // because press.last changes only at the end.
    if (press.dragging)
        Send<DragHandler>(press.dragTarget.Get(), "OnDrag",
                          [event = MakeEvent(point)](DragHandler& handler) { handler.OnDrag(event); });
    press.last = point;
}

void Input::Release(glm::vec2 point) {
    if (!held_) return;
    // A release at a new place counts as a move first, so a jump past the threshold ends as a drag
    // and not a click.
    if (point != press.last) Move(point);
    held_ = false;
    releasePosition_ = point;
    // Made while the press is intact, so OnPointerUp can still see whether it ended a drag.
    const PointerEvent event = MakeEvent(point);
    Send<PointerUpHandler>(Bubble<PointerUpHandler>(press.hit.Get()), "OnPointerUp",
                           [&event](PointerUpHandler& handler) { handler.OnPointerUp(event); });
    if (press.dragging)
        Send<EndDragHandler>(press.dragTarget.Get(), "OnEndDrag",
                             [&event](EndDragHandler& handler) { handler.OnEndDrag(event); });
    // A click needs a press that never crossed the threshold and a release over the same click
    // target. The hit test runs after the handlers above, so what they hid or moved counts.
    if (!press.beyondThreshold && press.clickTarget &&
        Bubble<ClickHandler>(HitObject(point)) == press.clickTarget.Get())
        Send<ClickHandler>(press.clickTarget.Get(), "OnClick",
                           [&event](ClickHandler& handler) { handler.OnClick(event); });
    press = PressState{};
}

// Without an owner the taker is never called, so passing null for both removes it.
void Input::SetBackTaker(std::function<void()> taker, std::shared_ptr<Life> owner) {
    backTaker_ = std::move(taker);
    backTakerOwner_ = std::move(owner);
}

// Forgets everything silently: focus and press are dropped without OnFocusLost, OnPointerUp or
// OnEndDrag, and the listeners of OnBack must be added again.
void Input::Reset() {
    Queue().clear();
    SetBackTaker(nullptr, nullptr);
    press = PressState{};
    focus.Reset();
    hovered.Reset();
    held_ = false;
    backPressed_ = false;
    position_ = glm::vec2(0);
    releasePosition_ = glm::vec2(0);
    OnBack.RemoveAll();
}

}  // namespace engine
