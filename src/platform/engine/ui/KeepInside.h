#pragma once
// Keeps a window, with what reaches past its edges, inside its parent and below a top band.

#include <string>
#include <vector>

#include "engine/ui/Layout.h"

namespace engine {

// Keeps a popup's window and the parts that stand out of it (a title ribbon, a close button)
// inside its parent with `margin` to spare, and clear of the `top` units at the parent's top that
// a bar keeps. Where the window fits at its own place it stays there; otherwise it moves into the
// free band and, taller or wider than the band, shrinks to fit it. Siblings named `companions`
// (tabs standing on the window's edge) count as its parts and move and shrink with it. The window
// and its companions are anchored at their parent's middle.
class KeepInside : public LayoutController {
public:
    float top = 0;
    float margin = 20;
    std::vector<std::string> companions;

    static void Describe(Fields<KeepInside>& fields) {
        fields("top", &KeepInside::top)("margin", &KeepInside::margin)("companions", &KeepInside::companions);
    }

    void ApplyLayout() override;
    int LayoutOrder() const override { return 0; }

protected:
    // Placed at once, so that the frame the window opens in already shows it in its place.
    void OnEnable() override;

private:
    // An object's own position and scale, as authored, which each pass starts from.
    struct Placed {
        Object* object = nullptr;
        glm::vec2 position{0};
        glm::vec3 scale{1};
    };
    void Capture();
    static void Move(const Placed& placed, glm::vec2 position, float shrink);

    bool captured_ = false;
    Placed window_;
    std::vector<Placed> companions_;
};

}  // namespace engine
