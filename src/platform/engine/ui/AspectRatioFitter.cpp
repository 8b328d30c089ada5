/*
 * Derives an object's size from the ratio, either from its own other side or from its parent's
 * rectangle. The size field adds to the span the anchors give, so the one-sided modes subtract
 * that span, while the parent modes first collapse the anchors to the centre.
 */
#include "AspectRatioFitter.h"

#include <algorithm>

namespace engine {

ENGINE_TYPE(AspectRatioFitter);

void AspectRatioFitter::ApplyLayout() {
    if (mode == Mode::None || aspectRatio <= 0) return;
    Object& object = GetObject();
    const Transform& transform = object.GetTransform();
    const glm::vec2 parentSize = object.Parent() ? object.Parent()->LocalRect().Size() : glm::vec2(0);
    const glm::vec2 span = (transform.anchorMax - transform.anchorMin) * parentSize;
    const glm::vec2 current = object.LocalRect().Size();
    switch (mode) {
        case Mode::WidthControlsHeight:
            // At width 400, ratio 2 and an anchored span of 50, the size becomes 150, which makes
            // the height 200.
            SetSizeIfChanged(object, {transform.size.x, current.x / aspectRatio - span.y});
            return;
        case Mode::HeightControlsWidth:
            SetSizeIfChanged(object, {current.y * aspectRatio - span.x, transform.size.y});
            return;
        case Mode::FitInParent:
        case Mode::EnvelopeParent: break;
        case Mode::None: return;
    }
    if (parentSize.y <= 0) return;
    const bool parentWider = parentSize.x / parentSize.y > aspectRatio;
    // In a 1920x1080 parent with ratio 1, fitting follows the height (1080x1080) and enveloping
    // the width (1920x1920).
    const bool byHeight = mode == Mode::FitInParent ? parentWider : !parentWider;
    const glm::vec2 wanted = byHeight ? glm::vec2(parentSize.y * aspectRatio, parentSize.y)
                                      : glm::vec2(parentSize.x, parentSize.x / aspectRatio);
    SetAnchorsIfChanged(object, glm::vec2(0.5f), glm::vec2(0.5f));
    SetPositionIfChanged(object, glm::vec2(0));
    SetSizeIfChanged(object, wanted);
}

}  // namespace engine
