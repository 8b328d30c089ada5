#include "ContentSizeFitter.h"

namespace engine {

ENGINE_TYPE(ContentSizeFitter);

void ContentSizeFitter::ApplyLayout() {
    Object& object = GetObject();
    const LayoutSizes sizes = Layout::SizesOf(object);
    const Transform& transform = object.GetTransform();
    const glm::vec2 parentSize = object.Parent() ? object.Parent()->LocalRect().Size() : glm::vec2(0);
    glm::vec2 size = transform.size;
    const Fit fits[] = {horizontalFit, verticalFit};
    for (int axis = 0; axis < 2; ++axis) {
        if (fits[axis] == Fit::Unconstrained) continue;
        const float wanted = fits[axis] == Fit::Min ? sizes.min[axis] : sizes.preferred[axis];
        // The size field adds to the anchored span, so subtract what the anchors already give.
        size[axis] = wanted - (transform.anchorMax[axis] - transform.anchorMin[axis]) * parentSize[axis];
    }
    SetSizeIfChanged(object, size);
}

}  // namespace engine
