#pragma once
// The desktop's events, turned into the game's input.

namespace engine {

// Reads the window's waiting events each frame: the mouse and the first finger become the
// pointer (touches are not also counted as the mouse), Escape and the system back key become
// the back key, typing and editing keys go to the focused field, losing the window's focus
// raises the app's paused notice, and closing the window asks the game to quit.
class EventPump {
public:
    static void Pump();
};

}  // namespace engine
