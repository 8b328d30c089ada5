/*
 * Computes positions and sizes for children in a row or column, one implementation serving both
 * through `axis_` (0 for x, 1 for y). ApplyLayout fetches the children once, then solves the main
 * axis, where they compete for room, and the cross axis, where they do not. Sizes uses the same
 * SizeOf measurements to tell what the group itself needs. No measurement is kept between calls.
 */
#include "LinearLayout.h"

#include <algorithm>

namespace engine {

ENGINE_TYPE(HorizontalLayout);
ENGINE_TYPE(VerticalLayout);

void LinearLayout::Describe(Fields<LinearLayout>& fields) {
    fields.Inherit<LayoutGroup>();
    fields("spacing", &LinearLayout::spacing);
    fields("controlChildWidth", &LinearLayout::controlChildWidth);
    fields("controlChildHeight", &LinearLayout::controlChildHeight);
    fields("expandChildWidth", &LinearLayout::expandChildWidth);
    fields("expandChildHeight", &LinearLayout::expandChildHeight);
}

// An uncontrolled child reports its present extent as both minimum and preferred, so it cannot
// shrink. Expansion raises flexible to at least 1 but keeps a larger value: 0 becomes 1, 3 stays
// 3.
LinearLayout::ChildSize LinearLayout::SizeOf(Object& child, int axis) const {
    ChildSize size;
    if (!Controls(axis)) {
        size.min = size.preferred = child.LocalRect().Size()[axis];
    } else {
        const LayoutSizes sizes = Layout::SizesOf(child);
        size.min = sizes.min[axis];
        size.preferred = sizes.preferred[axis];
        size.flexible = sizes.flexible[axis];
    }
    if (Expands(axis)) size.flexible = std::max(size.flexible, 1.0f);
    return size;
}

void LinearLayout::ApplyLayout() {
    const std::vector<Object*> children = LayoutChildren();
    // AlongAxis counts gaps as size() - 1, which would wrap to a huge unsigned number with no
    // children.
    if (children.empty()) return;
    const glm::vec2 size = GetObject().LocalRect().Size();
    const int across = 1 - axis_;
    AlongAxis(children, size[axis_] - PaddingTotal(axis_));
    AcrossAxis(children, size[across] - PaddingTotal(across));
}

void LinearLayout::AlongAxis(const std::vector<Object*>& children, float room) {
    std::vector<ChildSize> sizes;
    float totalMin = spacing * static_cast<float>(children.size() - 1), totalPreferred = totalMin, totalFlexible = 0;
    for (Object* child : children) {
        sizes.push_back(SizeOf(*child, axis_));
        totalMin += sizes.back().min;
        totalPreferred += sizes.back().preferred;
        totalFlexible += sizes.back().flexible;
    }
    // How far sizes go from minimum to preferred. Two children of 50 to 100 with spacing 10 in a
    // room of 160 total 110 and 210, so shrink is 0.5 and both slots are 75. Equal totals take 1,
    // which avoids dividing by zero.
    const float shrink =
        totalPreferred > totalMin ? std::clamp((room - totalMin) / (totalPreferred - totalMin), 0.0f, 1.0f) : 1.0f;
    const float spare = room - totalPreferred;
    // With a room of 310 instead, 100 is spare: flexible sizes 1 and 3 get 25 and 75 of it.
    const float perFlexible = spare > 0 && totalFlexible > 0 ? spare / totalFlexible : 0;
    std::vector<float> slots;
    float used = spacing * static_cast<float>(children.size() - 1);
    for (const ChildSize& size : sizes) {
        slots.push_back(size.min + (size.preferred - size.min) * shrink + size.flexible * perFlexible);
        used += slots.back();
    }
    // Only room that no slot took is aligned. When the slots overflow this adds 0, so the row
    // starts at the padding and runs past the end.
    float offset = PaddingStart(axis_) + std::max(0.0f, room - used) * AlignmentShare(axis_);
    for (size_t i = 0; i < children.size(); ++i) {
        if (Controls(axis_)) {
            Place(*children[i], axis_, offset, slots[i], true);
        } else {
            // A child of its own size sits aligned within its share of the row.
            const float own = sizes[i].preferred;
            Place(*children[i], axis_, offset + (slots[i] - own) * AlignmentShare(axis_), own, false);
        }
        offset += slots[i] + spacing;
    }
}

void LinearLayout::AcrossAxis(const std::vector<Object*>& children, float room) {
    const int axis = 1 - axis_;
    for (Object* child : children) {
        const ChildSize size = SizeOf(*child, axis);
        float extent = size.preferred;
        // A flexible child fills the room and others stop at their preferred size; neither goes
        // below its minimum, even if that overflows.
        if (Controls(axis))
            extent = size.flexible > 0 ? std::max(size.min, room) : std::max(size.min, std::min(size.preferred, room));
        // Goes negative for a child larger than the room, so a centred one overhangs both sides
        // equally.
        const float offset = PaddingStart(axis) + (room - extent) * AlignmentShare(axis);
        Place(*child, axis, offset, extent, Controls(axis));
    }
}

LayoutSizes LinearLayout::Sizes() const {
    LayoutSizes sizes;
    const std::vector<Object*> children = LayoutChildren();
    const int across = 1 - axis_;
    for (Object* child : children) {
        const ChildSize along = SizeOf(*child, axis_), side = SizeOf(*child, across);
        sizes.min[axis_] += along.min;
        sizes.preferred[axis_] += along.preferred;
        sizes.flexible[axis_] += along.flexible;
        // Children sit side by side, so the largest decides this axis while the main axis adds up.
        sizes.min[across] = std::max(sizes.min[across], side.min);
        sizes.preferred[across] = std::max(sizes.preferred[across], side.preferred);
        sizes.flexible[across] = std::max(sizes.flexible[across], side.flexible);
    }
    const float gaps = children.empty() ? 0 : spacing * static_cast<float>(children.size() - 1);
    for (int axis = 0; axis < 2; ++axis) {
        const float extra = PaddingTotal(axis) + (axis == axis_ ? gaps : 0);
        // Flexible gets no extra: it is a weight, not a length.
        sizes.min[axis] += extra;
        sizes.preferred[axis] += extra;
    }
    return sizes;
}

}  // namespace engine
