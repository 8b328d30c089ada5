/*
 * Gives layout groups their shared steps: choosing which children take part, reading the
 * alignment, and placing a child along one axis at a time.
 */
#include "LayoutGroup.h"

#include "LayoutElement.h"

namespace engine {

std::vector<Object*> LayoutGroup::LayoutChildren() const {
    std::vector<Object*> children;
    const Object& object = GetObject();
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        Object& child = object.Child(i);
        if (!child.ActiveSelf() || child.DestroyRequested()) continue;
        auto* element = child.Get<LayoutElement>();
        if (element && element->Enabled() && element->ignoreLayout) continue;
        children.push_back(&child);
    }
    return children;
}

float LayoutGroup::AlignmentShare(int axis) const {
    // The nine alignments count row by row, so index 5 gives 1 across (5 % 3 = 2) and 0.5 down (5
    // / 3 = 1).
    const int index = static_cast<int>(childAlignment);
    return 0.5f * static_cast<float>(axis == 0 ? index % 3 : index / 3);
}

void LayoutGroup::Place(Object& child, int axis, float offset, float extent, bool setSize) {
    const Transform& current = child.GetTransform();
    glm::vec2 anchorMin = current.anchorMin, anchorMax = current.anchorMax;
    // Pins the child to the parent's left or top edge, from which `offset` is measured.
    anchorMin[axis] = anchorMax[axis] = axis == 0 ? 0.0f : 1.0f;
    SetAnchorsIfChanged(child, anchorMin, anchorMax);
    if (setSize) {
        glm::vec2 size = current.size;
        size[axis] = extent;
        SetSizeIfChanged(child, size);
    }
    glm::vec2 position = current.position;
    const float pivot = current.pivot[axis];
    // Height grows upwards, hence the minus. With offset 10, extent 40 and pivot 0.25, x is 20 and
    // y is -40.
    position[axis] = axis == 0 ? offset + extent * pivot : -(offset + extent * (1 - pivot));
    SetPositionIfChanged(child, position);
}

}  // namespace engine
