#pragma once
// Every finger on the screen, for gestures of more than one finger.

#include <glm/vec2.hpp>

#include <cstdint>
#include <vector>

namespace engine {

// One finger, in window pixels: where it is and how far it moved since the previous frame.
struct Touch {
    int64_t id = 0;
    glm::vec2 position{0};
    glm::vec2 deltaPosition{0};
};

// The fingers down now. The pointer follows only the first finger; gestures such as a pinch read
// them all here. Movements between frames become each finger's delta in the input phase.
class Touches {
public:
    static void Install();

    static void Down(int64_t id, glm::vec2 pixel);
    static void Move(int64_t id, glm::vec2 pixel);
    static void Up(int64_t id);

    static const std::vector<Touch>& All();
    static int Count() { return static_cast<int>(All().size()); }

    // Takes this frame's movements as the fingers' deltas.
    static void Step();
    static void Reset();
};

}  // namespace engine
