/*
 * Finds objects by path in the loaded scenes, judges whether they can be seen, and describes them
 * as text. FindShowing and FindAny run the same walk over the active and the persistent scene, the
 * first keeping only what Showing accepts; PrintTree instead starts from the canvases or a given
 * object. Rectangles are in canvas units with the origin at the middle of the screen. TapReaches
 * and LessonHand walk no scene: they ask the input and the current tutor.
 */
#include "Tree.h"

#include <fmt/format.h>

#include <glm/common.hpp>

#include <cmath>

#include "engine/core/Scene.h"
#include "engine/text/Text.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Input.h"
#include "engine/ui/Screen.h"
#include "tutorial/menu/FocusMaskManager.h"
#include "tutorial/tutor/Tutor.h"
#include "tutorial/tutor/TutorPointer.h"

namespace driver {

namespace {

using engine::Object;

constexpr float kInvisibleAlpha = 0.01f;

// Matches whole names only: "Button" fits "Menu/Button" but not "Menu/PlayButton". The size test
// keeps the index of the character before the match in range.
bool PathEndsWith(const Object& object, std::string_view target) {
    std::string path = object.Path();
    if (path == target) return true;
    return path.size() > target.size() && path.ends_with(target) && path[path.size() - target.size() - 1] == '/';
}

engine::Rect ScreenBounds(const Object& object) {
    auto corners = object.WorldCorners();
    engine::Rect bounds{corners[0], corners[0]};
    for (const auto& corner : corners) {
        bounds.min = glm::min(bounds.min, corner);
        bounds.max = glm::max(bounds.max, corner);
    }
    return bounds;
}

bool OnScreen(const Object& object) {
    engine::Rect bounds = ScreenBounds(object);
    glm::vec2 half = engine::Screen::CanvasSize() * 0.5f;
    // Touching the screen is enough: on a canvas 1000 wide, an object from 490 to 600 passes
    // across, one from 510 to 600 does not.
    return bounds.max.x >= -half.x && bounds.min.x <= half.x && bounds.max.y >= -half.y && bounds.min.y <= half.y;
}

void Collect(Object& object, std::string_view target, bool showingOnly, std::vector<Object*>& found) {
    if (showingOnly && !object.ActiveInHierarchy()) return;
    // An active object that is not showing is still searched below, since a child can lie on
    // screen when its parent does not.
    if (PathEndsWith(object, target) && (!showingOnly || Showing(object))) found.push_back(&object);
    for (size_t i = 0; i < object.ChildCount(); ++i) Collect(object.Child(i), target, showingOnly, found);
}

std::vector<Object*> Find(std::string_view target, bool showingOnly) {
    std::vector<Object*> found;
    if (auto* scene = engine::Scenes::Active()) Collect(scene->Root(), target, showingOnly, found);
    Collect(engine::Scenes::Persistent().Root(), target, showingOnly, found);
    return found;
}

std::string Kinds(const Object& object) {
    std::string kinds;
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        const auto& component = object.ComponentAt(i);
        if (component.DestroyRequested()) continue;
        kinds += kinds.empty() ? "" : " ";
        kinds += component.Type() ? component.Type()->name : std::string("?");
        if (!component.Enabled()) kinds += "(off)";
    }
    return kinds;
}

void Print(const Object& object, int depth, std::string& out) {
    // Unlike Collect, this drops the whole branch, so a child on screen under a parent that is off
    // it is not printed.
    if (!Showing(object)) return;
    out += fmt::format("{:{}}{}", "", depth * 2, object.Name());
    if (std::string kinds = Kinds(object); !kinds.empty()) out += " [" + kinds + "]";
    if (auto* text = object.Get<engine::Text>()) out += fmt::format(" \"{}\"", text->text);
    out += " " + RectText(object) + "\n";
    for (size_t i = 0; i < object.ChildCount(); ++i)
        if (!engine::Canvas::OwnTurn(object.Child(i))) Print(object.Child(i), depth + 1, out);
}

}  // namespace

bool Showing(const Object& object) {
    if (!object.ActiveInHierarchy()) return false;
    bool underCanvas = false;
    for (const Object* at = &object; at; at = at->Parent()) {
        // Each group is tested by itself and alphas are not multiplied: one group at 0.005 on the
        // way up hides the object, two at 0.05 do not.
        if (auto* group = at->Get<engine::CanvasGroup>(); group && group->Enabled() && group->alpha < kInvisibleAlpha)
            return false;
        if (auto* canvas = at->Get<engine::Canvas>(); canvas && canvas->Enabled()) underCanvas = true;
    }
    return underCanvas && OnScreen(object);
}

std::vector<Object*> FindShowing(std::string_view target) {
    return Find(target, true);
}
std::vector<Object*> FindAny(std::string_view target) {
    return Find(target, false);
}

const std::string* ShownText(const Object& object) {
    // The object's own text wins even when it is empty. The pointer leads into the component, so
    // it must not be kept longer than that component lives.
    if (auto* text = object.Get<engine::Text>()) return &text->text;
    if (auto* text = object.FindInChildren<engine::Text>()) return &text->text;
    return nullptr;
}

std::string RectText(const Object& object) {
    engine::Rect bounds = ScreenBounds(object);
    glm::vec2 centre = bounds.Center(), size = bounds.Size();
    return fmt::format("@{},{} {}x{}", std::lround(centre.x), std::lround(centre.y), std::lround(size.x),
                       std::lround(size.y));
}

std::string PrintTree(const Object* from) {
    std::string out;
    if (from) {
        Print(*from, 0, out);
        return out;
    }
    for (auto* canvas : engine::Canvas::InDrawingOrder()) Print(canvas->GetObject(), 0, out);
    return out;
}

bool TapReaches(const engine::Object& object) {
    const auto corners = object.WorldCorners();
    // Corners 0 and 2 are opposite, so their midpoint is the centre, also for a turned object.
    const engine::Graphic* hit = engine::Input::Hit((corners[0] + corners[2]) * 0.5f);
    if (!hit) return false;
    const engine::Object& taken = hit->GetObject();
    // A hit on something inside the object counts as its own; a hit on its parent or on a cover
    // does not.
    return &taken == &object || taken.IsChildOf(object);
}

std::optional<glm::vec2> LessonHand() {
    const tutorial::FocusMaskManager* manager = tutorial::FocusMaskManager::Instance.Get();
    const tutorial::Tutor* tutor = manager ? manager->GetTutor() : nullptr;
    const auto* hand = tutor ? tutor->GetObject().FindInChildren<tutorial::TutorPointer>(true) : nullptr;
    const engine::Object* tip = hand ? hand->GetObject().Find(tutorial::TutorPointer::kClickAnimName) : nullptr;
    // A missing link anywhere in the chain above ends here as a null tip.
    if (!tip || !tip->ActiveInHierarchy()) return std::nullopt;
    return tip->WorldPosition();
}

}  // namespace driver
