#pragma once
// Brings a chosen element of a scroll view into view, at once or over half a second.

#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace engine {
class ScrollView;
class Slider;
}  // namespace engine

namespace shell {

// Sits on a scroll view. Moves the content sideways to a child element, or sets the scroll bar (a
// slider under the child "Scrollbar", 1 at the first element and 0 at the last) to an element of a
// list or a grid. The animated moves are routines the caller starts; they run on scaled time.
class ScrollRectController : public engine::Component {
public:
    static constexpr float kActionTime = 0.5f;

    static void Describe(engine::Fields<ScrollRectController>&) {}

    void SnapTo(engine::Object& target);
    engine::Routine SnapToAnim(engine::Ref<engine::Object> target);
    void SnapToIndex(int index, int childCount);
    engine::Routine SnapToIndexAnim(int index, int childCount);
    engine::Routine SnapToIndexAnim(int index, int childCount, int columnCount);

    // The scroll-bar value that shows an element of a list: 1 for the first, 0 for the last, else
    // 1 - index / divisor. An index outside the list counts as its nearest end.
    static float ListIndexValue(int index, int childCount, int divisor);
    // The scroll-bar value that shows the row of an element of a grid.
    static float GridIndexValue(int index, int childCount, int columnCount);

protected:
    void Awake() override;

private:
    glm::vec2 TargetPosition(engine::Object& target) const;
    engine::Routine MoveScrollBar(float tempScrollBarValue);

    engine::Ref<engine::ScrollView> scrollRect;
    engine::Ref<engine::Object> contentPanel;
    engine::Ref<engine::Slider> scrollBar;
};

}  // namespace shell
