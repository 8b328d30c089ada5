#pragma once
// Layouts that line children up in a row or a column.

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Lines children up along one axis with `spacing` between them. Where it controls a child's size
// it gives each its preferred size, shrinking toward the minimum when room is short and sharing
// spare room by flexible size; `expand` counts every child as flexible.
class LinearLayout : public LayoutGroup {
public:
    float spacing = 0;
    bool controlChildWidth = true;
    bool controlChildHeight = true;
    bool expandChildWidth = false;
    bool expandChildHeight = false;

    static void Describe(Fields<LinearLayout>& fields);

    void ApplyLayout() override;
    LayoutSizes Sizes() const override;

protected:
    explicit LinearLayout(int axis) : axis_(axis) {}

private:
    struct ChildSize {
        float min = 0, preferred = 0, flexible = 0;
    };
    ChildSize SizeOf(Object& child, int axis) const;
    bool Controls(int axis) const { return axis == 0 ? controlChildWidth : controlChildHeight; }
    bool Expands(int axis) const { return axis == 0 ? expandChildWidth : expandChildHeight; }
    void AlongAxis(const std::vector<Object*>& children, float room);
    void AcrossAxis(const std::vector<Object*>& children, float room);

    int axis_;
};

// Children in a row, left to right.
class HorizontalLayout : public LinearLayout {
public:
    HorizontalLayout() : LinearLayout(0) {}
    static void Describe(Fields<HorizontalLayout>& fields) { fields.Inherit<LinearLayout>(); }
};

// Children in a column, top to bottom.
class VerticalLayout : public LinearLayout {
public:
    VerticalLayout() : LinearLayout(1) {}
    static void Describe(Fields<VerticalLayout>& fields) { fields.Inherit<LinearLayout>(); }
};

}  // namespace engine
