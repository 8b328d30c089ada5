#pragma once
// The base of layouts that place an object's children.

#include <glm/vec4.hpp>

#include <vector>

#include "engine/ui/Layout.h"

namespace engine {

enum class ChildAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// Places the active children that do not ignore layout inside its rectangle less `padding`
// (left, right, top, bottom), aligned by `childAlignment` where they leave room.
class LayoutGroup : public LayoutController {
public:
    glm::vec4 padding{0};
    ChildAlignment childAlignment = ChildAlignment::TopLeft;

    static void Describe(Fields<LayoutGroup>& fields) {
        fields("padding", &LayoutGroup::padding)("childAlignment", &LayoutGroup::childAlignment);
    }

    // What the group asks for, from its children.
    virtual LayoutSizes Sizes() const = 0;

protected:
    std::vector<Object*> LayoutChildren() const;
    // Padding before (left or top) and in total along an axis.
    float PaddingStart(int axis) const { return axis == 0 ? padding.x : padding.z; }
    float PaddingTotal(int axis) const { return axis == 0 ? padding.x + padding.y : padding.z + padding.w; }
    // Where in the free room children sit: 0 at the left or top, 1 at the right or bottom.
    float AlignmentShare(int axis) const;
    // Places a child `offset` from the start edge (left, or top going down) with the given extent.
    static void Place(Object& child, int axis, float offset, float extent, bool setSize);
};

}  // namespace engine

ENGINE_ENUM(engine::ChildAlignment, "top-left", "top", "top-right", "left", "center", "right", "bottom-left", "bottom",
            "bottom-right");
