#pragma once
// Sizes an object to what its content asks for.

#include "engine/ui/Layout.h"

namespace engine {

// Sets its object's width and height, each unchanged or to the minimum or preferred size of its
// content: its layout group's children, or its text.
class ContentSizeFitter : public LayoutController {
public:
    enum class Fit { Unconstrained, Min, Preferred };

    Fit horizontalFit = Fit::Unconstrained;
    Fit verticalFit = Fit::Unconstrained;

    static void Describe(Fields<ContentSizeFitter>& fields) {
        fields("horizontalFit", &ContentSizeFitter::horizontalFit)("verticalFit", &ContentSizeFitter::verticalFit);
    }

    void ApplyLayout() override;
    int LayoutOrder() const override { return 0; }
};

}  // namespace engine

ENGINE_ENUM(engine::ContentSizeFitter::Fit, "unconstrained", "min", "preferred");
