#include "Canvas.h"

#include <algorithm>

#include "Screen.h"
#include "engine/core/Scene.h"

namespace engine {

ENGINE_TYPE(Canvas);

void Canvas::FitToScreen() {
    Object& object = GetObject();
    if (object.Parent() && object.Parent()->FindInParents<Canvas>()) return;
    const glm::vec2 size = Screen::CanvasSize();
    const Transform& current = object.GetTransform();
    if (current.size == size && current.position == glm::vec2(0) && current.anchorMin == current.anchorMax) return;
    Transform& transform = object.Edit();
    transform.anchorMin = transform.anchorMax = transform.pivot = glm::vec2(0.5f);
    transform.position = glm::vec2(0);
    transform.size = size;
}

namespace {

void CollectRoots(Object& root, std::vector<Canvas*>& found) {
    for (size_t i = 0; i < root.ChildCount(); ++i) {
        Object& child = root.Child(i);
        if (!child.ActiveInHierarchy()) continue;
        if (auto* canvas = child.Get<Canvas>(); canvas && canvas->Enabled()) {
            found.push_back(canvas);
            continue;
        }
        CollectRoots(child, found);
    }
}

}  // namespace

std::vector<Canvas*> Canvas::InDrawingOrder() {
    std::vector<Canvas*> found;
    if (Scene* active = Scenes::Active()) CollectRoots(active->Root(), found);
    CollectRoots(Scenes::Persistent().Root(), found);
    std::stable_sort(found.begin(), found.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return found;
}

}  // namespace engine
