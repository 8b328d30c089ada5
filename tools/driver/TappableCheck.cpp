#include "TappableCheck.h"

#include <fmt/format.h>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <array>
#include <map>

#include "Tree.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Input.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Screen.h"
#include "engine/ui/ScrollView.h"
#include "kitchen/core/DragAndDropCell.h"
#include "kitchen/core/DragAndDropItem.h"

namespace driver {

namespace {

using engine::Object;

// Whether one of the object's live components answers a press, a release or a click.
bool AnswersTaps(const Object& object) {
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        const engine::Component& component = object.ComponentAt(i);
        if (!component.ActiveAndEnabled() || component.DestroyRequested()) continue;
        if (dynamic_cast<const engine::PointerDownHandler*>(&component) ||
            dynamic_cast<const engine::PointerUpHandler*>(&component) ||
            dynamic_cast<const engine::ClickHandler*>(&component))
            return true;
    }
    return false;
}

// Where a tap on the object goes: the object itself or its nearest ancestor that answers taps.
const Object* Receiver(const Object& hit) {
    for (const Object* at = &hit; at; at = at->Parent())
        if (AnswersTaps(*at)) return at;
    return nullptr;
}

// An item on its way to a seat or the bin lies in no cell, and a copy in a guest's order bubble only
// shows what they want: nobody taps either.
bool NotForTapping(const Object& receiver) {
    const auto* item = receiver.Get<kitchen::DragAndDropItem>();
    if (!item) return false;
    if (item->IsOnCustomer()) return true;
    const Object* root = item->RootTransform();
    const Object* holder = root ? root->Parent() : nullptr;
    return !holder || !holder->FindInChildren<kitchen::DragAndDropCell>();
}

// A tapped item swells for a quarter of a second, and one under the pointer while it rests there:
// neighbours are judged at rest.
bool Swelling(const Object& receiver) {
    const auto* item = receiver.Get<kitchen::DragAndDropItem>();
    if (!item) return false;
    if (item->IsPulsing()) return true;
    const Object* root = item->RootTransform();
    const Object* holder = root ? root->Parent() : nullptr;
    const auto* cell = holder ? holder->FindInChildren<kitchen::DragAndDropCell>() : nullptr;
    return cell && cell->scaledItem.Get() == item;
}

engine::Rect Bounds(const Object& object) {
    const auto corners = object.WorldCorners();
    engine::Rect bounds{corners[0], corners[0]};
    for (const auto& corner : corners) {
        bounds.min = glm::min(bounds.min, corner);
        bounds.max = glm::max(bounds.max, corner);
    }
    return bounds;
}

void Collect(Object& object, std::map<const Object*, engine::Rect>& areas, std::vector<const Object*>& order) {
    if (!object.ActiveInHierarchy()) return;
    for (const engine::Graphic* graphic : object.GetAll<engine::Graphic>()) {
        if (!graphic->Enabled() || !graphic->raycastTarget || !Showing(object)) continue;
        const Object* receiver = Receiver(object);
        if (!receiver || NotForTapping(*receiver)) continue;
        const engine::Rect bounds = Bounds(object);
        auto [area, added] = areas.try_emplace(receiver, bounds);
        if (added) {
            order.push_back(receiver);
            continue;
        }
        area->second.min = glm::min(area->second.min, bounds.min);
        area->second.max = glm::max(area->second.max, bounds.max);
    }
    for (size_t i = 0; i < object.ChildCount(); ++i)
        if (!engine::Canvas::OwnTurn(object.Child(i))) Collect(object.Child(i), areas, order);
}

// The centre and the corners of the finger-sized square at the centre of the area, a unit inside.
std::array<glm::vec2, 5> FingerPoints(const engine::Rect& area) {
    const glm::vec2 centre = area.Center();
    const glm::vec2 half = glm::min(area.Size(), glm::vec2(TappableCheck::kMinimumSize)) * 0.5f - 1.0f;
    return {centre, centre + glm::vec2(-half.x, -half.y), centre + glm::vec2(half.x, -half.y),
            centre + glm::vec2(-half.x, half.y), centre + glm::vec2(half.x, half.y)};
}

// The same square on a turned rectangle (a wobbling item): along its own sides, so that the
// corners of its upright bounds, which nothing covers, are not taken for a finger's reach.
std::array<glm::vec2, 5> FingerPoints(const std::array<glm::vec2, 4>& corners) {
    const glm::vec2 centre = (corners[0] + corners[1] + corners[2] + corners[3]) * 0.25f;
    const glm::vec2 sideA = corners[1] - corners[0];
    const glm::vec2 sideB = corners[3] - corners[0];
    const float lengthA = glm::length(sideA);
    const float lengthB = glm::length(sideB);
    if (lengthA <= 2 || lengthB <= 2) return {centre, centre, centre, centre, centre};
    const glm::vec2 a = sideA / lengthA * (std::min(lengthA, TappableCheck::kMinimumSize) * 0.5f - 1.0f);
    const glm::vec2 b = sideB / lengthB * (std::min(lengthB, TappableCheck::kMinimumSize) * 0.5f - 1.0f);
    return {centre, centre - a - b, centre + a - b, centre - a + b, centre + a + b};
}

// Where a finger is tried: along the receiver's own sides when its own picture is all of its area.
std::array<glm::vec2, 5> FingerPointsOf(const Object& receiver, const engine::Rect& area) {
    const engine::Rect own = Bounds(receiver);
    const bool ownPicture = receiver.Get<engine::Graphic>() && own.min == area.min && own.max == area.max;
    return ownPicture ? FingerPoints(receiver.WorldCorners()) : FingerPoints(area);
}

bool InsideScreen(const engine::Rect& area) {
    const glm::vec2 half = engine::Screen::CanvasSize() * 0.5f;
    return area.min.x >= -half.x && area.max.x <= half.x && area.min.y >= -half.y && area.max.y <= half.y;
}

// Whether the object lies in a scroll view: the sea behind the world map covers the screen but is
// no popup's dim, and what a list scrolls out of view is a swipe away, not lost.
bool InScrollView(const Object& object) {
    for (const Object* at = &object; at; at = at->Parent())
        if (at->Get<engine::ScrollView>()) return true;
    return false;
}

bool CoversScreen(const engine::Rect& area) {
    const glm::vec2 half = engine::Screen::CanvasSize() * 0.5f;
    return area.min.x <= -half.x && area.max.x >= half.x && area.min.y <= -half.y && area.max.y >= half.y;
}

// The screen whose visible dim over the whole screen takes the taps at the screen's corners: a
// popup over the menus. What lies under it is out of reach by design while it shows.
const Object* ModalScreen() {
    const glm::vec2 half = engine::Screen::CanvasSize() * 0.5f - 2.0f;
    const std::array<glm::vec2, 4> corners = {glm::vec2(-half.x, -half.y), glm::vec2(half.x, -half.y),
                                              glm::vec2(-half.x, half.y), glm::vec2(half.x, half.y)};
    for (const glm::vec2 corner : corners) {
        const engine::Graphic* hit = engine::Input::Hit(corner);
        if (!hit || hit->color.a <= 0 || !CoversScreen(Bounds(hit->GetObject()))) continue;
        if (InScrollView(hit->GetObject())) continue;
        const Object& dim = hit->GetObject();
        return dim.Parent() ? dim.Parent() : &dim;
    }
    return nullptr;
}

bool Within(const Object& object, const Object& root) {
    for (const Object* at = &object; at; at = at->Parent())
        if (at == &root) return true;
    return false;
}

}  // namespace

std::vector<TappableCheck::Fault> TappableCheck::Run() {
    std::map<const Object*, engine::Rect> areas;
    std::vector<const Object*> order;
    for (engine::Canvas* canvas : engine::Canvas::InDrawingOrder()) Collect(canvas->GetObject(), areas, order);
    targets_.clear();
    std::vector<Fault> faults;
    const Object* modal = ModalScreen();
    for (const Object* receiver : order) {
        if (modal && !Within(*receiver, *modal)) continue;
        const engine::Rect& area = areas.at(receiver);
        const glm::vec2 size = area.Size();
        targets_.push_back(fmt::format("{} {:.0f}x{:.0f}", receiver->Path(), size.x, size.y));
        if (Swelling(*receiver)) continue;
        if (size.x < kMinimumSize || size.y < kMinimumSize) {
            faults.push_back(
                {receiver->Path(), fmt::format("{:.0f}x{:.0f}, under {:.0f} a side", size.x, size.y, kMinimumSize)});
            continue;
        }
        if (!InsideScreen(area)) {
            if (InScrollView(*receiver)) continue;
            faults.push_back({receiver->Path(), fmt::format("reaches off the screen ({})", RectText(*receiver))});
            continue;
        }
        for (const glm::vec2 point : FingerPointsOf(*receiver, area)) {
            const engine::Graphic* hit = engine::Input::Hit(point);
            const Object* taker = hit ? Receiver(hit->GetObject()) : nullptr;
            if (taker == receiver || (taker && Swelling(*taker))) continue;
            faults.push_back({receiver->Path(), fmt::format("covered at {:.0f},{:.0f} by {}", point.x, point.y,
                                                            hit ? hit->GetObject().Path() : std::string("nothing"))});
            break;
        }
    }
    return faults;
}

}  // namespace driver
