#pragma once
// A view onto content larger than itself, dragged with a finger, that coasts and springs back.

#include "engine/core/Object.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/ValueEvent.h"

namespace engine {

// Moves `content` inside `viewport` (its own object by default) while dragged. Released, the
// content keeps its speed and slows by `decelerationRate` per second; pulled past an end it
// stretches and springs back within about `elasticity` seconds. Pointers miss content outside
// the viewport; drags that start on buttons inside reach it, and those buttons still click when
// the finger does not travel.
class ScrollView : public Component,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public HitFilter {
public:
    enum class Movement { Elastic, Clamped, Unrestricted };

    Ref<Object> content;
    Ref<Object> viewport;
    bool horizontal = true;
    bool vertical = true;
    Movement movement = Movement::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    ValueEvent<glm::vec2> onValueChanged;

    static void Describe(Fields<ScrollView>& fields);

    // 0 to 1 on each axis: (0, 0) shows the content's bottom-left, (0, 1) its top-left.
    glm::vec2 NormalizedPosition() const;
    void SetNormalizedPosition(glm::vec2 position);
    void SetVerticalPosition(float position);
    void SetHorizontalPosition(float position);
    glm::vec2 Velocity() const { return velocity_; }
    void StopMovement() { velocity_ = glm::vec2(0); }
    bool Dragging() const { return dragging_; }

    void OnPressWithin(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    bool LetsHit(glm::vec2 canvasPoint) const override;

protected:
    void OnDisable() override;
    void Update() override;

private:
    Object& View() const;
    Rect ViewBounds() const;
    Rect ContentBounds() const;
    // How far the content must move to sit within the view after moving by `delta`.
    glm::vec2 Offset(glm::vec2 delta) const;
    void SetContentPosition(glm::vec2 position);
    void NotifyIfMoved();
    bool AxisOn(int axis) const { return axis == 0 ? horizontal : vertical; }

    bool dragging_ = false;
    glm::vec2 velocity_{0};
    glm::vec2 pointerStart_{0};
    glm::vec2 contentStart_{0};
    glm::vec2 previousPosition_{0};
    glm::vec2 lastNotified_{-1};
};

}  // namespace engine

ENGINE_ENUM(engine::ScrollView::Movement, "elastic", "clamped", "unrestricted");
