#pragma once
// The layout pass: after the frame's changes, layout groups and fitters place what moved.

#include <functional>
#include <string_view>

#include "engine/core/Object.h"

namespace engine {

class Text;

// The sizes an object asks for on both axes.
struct LayoutSizes {
    glm::vec2 min{0};
    glm::vec2 preferred{0};
    glm::vec2 flexible{0};
};

// Runs the layout controllers of objects whose placement changed, in the layout phase, and
// nothing in frames where nothing changed.
class Layout {
public:
    using TextMeasurer = std::function<glm::vec2(std::string_view content, const Text& style, float maxWidth)>;

    static void Install();
    // Lays out what changed since the last run, repeating while placing moves more.
    static void Run();
    // What an object asks for: from its layout group, else its text, else its current size;
    // a LayoutElement overrides each size it sets.
    static LayoutSizes SizesOf(const Object& object);
    // The natural size of a text, wrapped within `maxWidth` if it wraps and that is above 0.
    // Shaped with the game's fonts unless a measurer is set.
    static void SetTextMeasurer(TextMeasurer measurer);
    static glm::vec2 MeasureText(const Text& text, float maxWidth);
    // Another content in a text's look, such as the part before a caret.
    static glm::vec2 MeasureText(std::string_view content, const Text& text, float maxWidth);
    static void Reset();
};

// A component that places its own object or its children when the layout pass reaches it.
class LayoutController : public Component {
public:
    virtual void ApplyLayout() = 0;
    // Fitters (0) size their object before groups (1) place its children.
    virtual int LayoutOrder() const { return 1; }
    // Asks for a layout pass, after a change made in code.
    void SetDirty() { GetObject().MarkLayoutDirty(); }

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override;
};

// Changes an object's placement only when it differs, so that settled layouts stop marking work.
void SetAnchorsIfChanged(Object& object, glm::vec2 anchorMin, glm::vec2 anchorMax);
void SetSizeIfChanged(Object& object, glm::vec2 size);
void SetPositionIfChanged(Object& object, glm::vec2 position);

}  // namespace engine
