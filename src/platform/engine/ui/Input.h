#pragma once
// The pointer and the keys: the app feeds window events, the interface receives them as pointer
// events on the topmost hit graphic, once a frame, at any time scale.

#include <glm/vec2.hpp>

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

class Component;
class Graphic;

// One pointer (the mouse acts as one finger), the back key and typing. Events queue as they come
// and are dispatched in the input phase of the next frame.
class Input {
public:
    // Movement in canvas units beyond which a press becomes a drag and no longer clicks.
    static constexpr float kDragThreshold = 12;

    // Hooks dispatch into the input phase.
    static void Install();

    // Window events, in pixels from the top-left corner.
    static void PointerDown(glm::vec2 pixel);
    static void PointerMove(glm::vec2 pixel);
    static void PointerUp(glm::vec2 pixel);
    static void Back();
    static void TypeText(std::string_view utf8);
    static void KeyPress(Key key);

    // Whether the back key went down this frame; the menus poll it.
    static bool BackPressed() { return backPressed_; }
    // Something that closed itself on the back key (an open list) keeps it from the menus.
    static void ConsumeBack() { backPressed_ = false; }
    static inline Event<> OnBack;
    // A window above the game (an advert) takes the back key while it is up, so the game never
    // hears it; the taker lapses when its owner dies. An empty call gives the key back.
    static void SetBackTaker(std::function<void()> taker, std::shared_ptr<Life> owner);

    // The topmost graphic under a point in canvas units that takes pointers, or null.
    static Graphic* Hit(glm::vec2 canvasPoint);
    // Every object under a point that takes pointers, topmost first.
    static std::vector<Object*> HitAll(glm::vec2 canvasPoint);
    static bool PointerHeld() { return held_; }
    static glm::vec2 PointerPosition() { return position_; }
    // Where the last press ended, however the pointer has moved since.
    static glm::vec2 ReleasePosition() { return releasePosition_; }

    // The component that typing goes to; setting another tells the old one it lost the focus.
    static void SetFocus(Component* receiver);
    static Component* Focus();

    // Runs the queued events now (the input phase does this).
    static void Dispatch();
    static void Reset();

    // An event waiting for the input phase.
    struct Queued;

private:
    static void Handle(const Queued& event);
    static void Press(glm::vec2 point);
    static void Move(glm::vec2 point);
    static void Release(glm::vec2 point);
    static void Hover(glm::vec2 point);

    static inline bool backPressed_ = false;
    static inline std::function<void()> backTaker_;
    static inline std::shared_ptr<Life> backTakerOwner_;
    static inline bool held_ = false;
    static inline glm::vec2 position_{0};
    static inline glm::vec2 releasePosition_{0};
};

}  // namespace engine
