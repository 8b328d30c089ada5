#pragma once
// Keeps an object's width and height in a set ratio.

#include "engine/ui/Layout.h"

namespace engine {

// Keeps `aspectRatio` (width over height): one side follows the other, or the object fits inside
// its parent, or covers it.
class AspectRatioFitter : public LayoutController {
public:
    enum class Mode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };

    Mode mode = Mode::None;
    float aspectRatio = 1;

    static void Describe(Fields<AspectRatioFitter>& fields) {
        fields("mode", &AspectRatioFitter::mode)("aspectRatio", &AspectRatioFitter::aspectRatio);
    }

    void ApplyLayout() override;
    int LayoutOrder() const override { return 0; }
};

}  // namespace engine

ENGINE_ENUM(engine::AspectRatioFitter::Mode, "none", "width-controls-height", "height-controls-width", "fit-in-parent",
            "envelope-parent");
