#pragma once
// A value between two ends, set by pressing or dragging along a track.

#include "engine/ui/Selectable.h"
#include "engine/ui/ValueEvent.h"

namespace engine {

// Maps `value` in [min, max] onto its track: `fillRect` stretches from the start to the value and
// `handleRect` sits at it. The track is the handle's parent, else the fill's, else the slider itself.
class Slider : public Selectable, public BeginDragHandler, public DragHandler, public EndDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    float min = 0;
    float max = 1;
    float value = 0;
    bool wholeNumbers = false;
    Direction direction = Direction::LeftToRight;
    Ref<Object> fillRect;
    Ref<Object> handleRect;
    ValueEvent<float> onValueChanged;

    static void Describe(Fields<Slider>& fields);

    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);
    // The value as a share of the range, 0 to 1.
    float Normalized() const;
    void SetNormalized(float normalized);

    void OnPointerDown(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override {}

protected:
    void OnEnable() override;
    void Start() override { OnEnable(); }

private:
    float Clamped(float raw) const;
    void FollowPointer(glm::vec2 canvasPoint);
    Object& Track() const;
    void ShowValue();
    bool Vertical() const { return direction == Direction::BottomToTop || direction == Direction::TopToBottom; }
    bool Reversed() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }
};

}  // namespace engine

ENGINE_ENUM(engine::Slider::Direction, "left-to-right", "right-to-left", "bottom-to-top", "top-to-bottom");
