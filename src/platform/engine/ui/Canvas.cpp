/*
 * Tracks every living canvas, sizes root canvases to the window and works out the drawing order.
 * Roots come from walking the scene trees, while nested canvases with a turn of their own come
 * from the registry, since the walk stops at the first enabled canvas on each branch.
 */
#include "Canvas.h"

#include <algorithm>

#include "Screen.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

ENGINE_TYPE(Canvas);

namespace {

std::vector<Canvas*>& Registry() {
    static std::vector<Canvas*> all;
    return all;
}

}  // namespace

Canvas::Canvas() {
    Registry().push_back(this);
}

Canvas::~Canvas() {
    // The registry holds raw pointers, so a destroyed canvas must leave it.
    std::erase(Registry(), this);
}

const Canvas* Canvas::Outermost(const Object& object) {
    const Canvas* root = nullptr;
    // Climbs all the way up, so the last match, the highest one, wins. The result is null when no
    // enabled canvas is found.
    for (const Object* at = &object; at; at = at->Parent())
        if (const auto* canvas = at->Get<Canvas>(); canvas && canvas->Enabled()) root = canvas;
    return root;
}

bool Canvas::OwnTurn(const Object& object) {
    const auto* canvas = object.Get<Canvas>();
    return canvas && canvas->Enabled() && canvas->overrideSorting;
}

void Canvas::OnEnable() {
    if (!SortingLayers::Known(sortingLayerName))
        Log::Error("Canvas on {}: no sorting layer \"{}\"; it draws on the default layer", GetObject().Path(),
                   sortingLayerName);
    FitToScreen();
}

void Canvas::FitToScreen() {
    Object& object = GetObject();
    if (object.Parent() && object.Parent()->FindInParents<Canvas>()) return;
    const glm::vec2 size = Screen::CanvasSize();
    const Transform& current = object.GetTransform();
    if (current.size == size && current.position == glm::vec2(0) && current.anchorMin == current.anchorMax) return;
    // Reached only when something differs, so a canvas already in place is not edited again.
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
            // Canvases below this one are left to the registry pass in InDrawingOrder.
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
    // Fixes how many entries are roots, because the loop appends nested canvases to the same
    // vector and must search only the roots.
    const size_t roots = found.size();
    for (Canvas* nested : Registry()) {
        if (!nested->overrideSorting || !nested->Enabled() || !nested->GetObject().ActiveInHierarchy()) continue;
        const Canvas* root = Outermost(nested->GetObject());
        // Drops a nested canvas whose outermost canvas was not collected, such as one outside the
        // active and persistent scenes.
        if (root != nested && std::find(found.begin(), found.begin() + roots, root) != found.begin() + roots)
            found.push_back(nested);
    }
    // Stability matters: on equal layer and order, the active scene's roots stay before the
    // persistent ones, and both before nested canvases.
    std::stable_sort(found.begin(), found.end(), [](const Canvas* a, const Canvas* b) {
        return std::pair(a->SortingLayer(), a->sortingOrder) < std::pair(b->SortingLayer(), b->sortingOrder);
    });
    return found;
}

}  // namespace engine
