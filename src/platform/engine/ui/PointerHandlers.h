#pragma once
// What a pointer tells the interface, and the interfaces of components that listen to it.

#include <glm/vec2.hpp>

#include <string_view>

#include "engine/core/Ref.h"

namespace engine {

class Object;

// One pointer event, in canvas units.
struct PointerEvent {
    glm::vec2 position{0};
    glm::vec2 delta{0};          // movement since the previous event of this press
    glm::vec2 pressPosition{0};  // where the press began
    Ref<Object> pressed;         // the object the press landed on
    bool dragging = false;
};

// A component implements any of these; the pointer's events go to every such component of the
// object under it, or of its nearest ancestor that has one.
class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

// A press and release on the same object, without a drag between them.
class ClickHandler {
public:
    virtual ~ClickHandler() = default;
    virtual void OnClick(const PointerEvent& event) = 0;
};

class BeginDragHandler {
public:
    virtual ~BeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent& event) = 0;
};

class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnDrag(const PointerEvent& event) = 0;
    // A press landed on this object or on something inside it that a drag would reach it from,
    // such as a button in a list: the list stops coasting.
    virtual void OnPressWithin(const PointerEvent&) {}
};

class EndDragHandler {
public:
    virtual ~EndDragHandler() = default;
    virtual void OnEndDrag(const PointerEvent& event) = 0;
};

// A pointer that moves without a press (a mouse) comes over the object, or leaves it.
class HoverHandler {
public:
    virtual ~HoverHandler() = default;
    virtual void OnPointerEnter(const PointerEvent& event) = 0;
    virtual void OnPointerExit(const PointerEvent& event) = 0;
};

// Keys that editing text needs.
enum class Key { Backspace, Delete, Enter, Left, Right, Home, End };

// The one component that receives typed text while it has the focus.
class TextReceiver {
public:
    virtual ~TextReceiver() = default;
    virtual void OnTypeText(std::string_view utf8) = 0;
    virtual void OnKey(Key key) = 0;
    // The focus moved elsewhere, or a press landed outside.
    virtual void OnFocusLost() = 0;
};

// Lets an ancestor cut pointers off outside its area, as a scroll view does outside its viewport.
class HitFilter {
public:
    virtual ~HitFilter() = default;
    virtual bool LetsHit(glm::vec2 canvasPoint) const = 0;
};

}  // namespace engine
