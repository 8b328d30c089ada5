/*
 * Turns finger reports that arrive between frames into one steady list per frame. Down, Move and
 * Up change the live fingers; Step, which Install adds to the input phase, copies them into the
 * list that All returns. Both lists are static, so the whole program shares them.
 */
#include "Touches.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {

namespace {

struct Finger {
    int64_t id = 0;
    glm::vec2 position{0};
    glm::vec2 atLastStep{0};
};

std::vector<Finger>& Fingers() {
    static std::vector<Finger> fingers;
    return fingers;
}

std::vector<Touch>& Seen() {
    static std::vector<Touch> touches;
    return touches;
}

Finger* Find(int64_t id) {
    auto& fingers = Fingers();
    auto found = std::find_if(fingers.begin(), fingers.end(), [id](const Finger& finger) { return finger.id == id; });
    return found == fingers.end() ? nullptr : &*found;
}

}  // namespace

void Touches::Install() {
    Engine::AddStep(Phase::Input, "Touches", [] { Step(); });
}

void Touches::Down(int64_t id, glm::vec2 pixel) {
    if (Finger* finger = Find(id)) {
        // A second press under the same id restarts the finger, with no jump in its delta.
        finger->position = finger->atLastStep = pixel;
        return;
    }
    Fingers().push_back({id, pixel, pixel});
}

void Touches::Move(int64_t id, glm::vec2 pixel) {
    if (Finger* finger = Find(id)) finger->position = pixel;
}

void Touches::Up(int64_t id) {
    std::erase_if(Fingers(), [id](const Finger& finger) { return finger.id == id; });
}

const std::vector<Touch>& Touches::All() {
    return Seen();
}

void Touches::Step() {
    auto& seen = Seen();
    seen.clear();
    for (Finger& finger : Fingers()) {
        // Several moves add up: going from 10 through 14 to 20 since the last step gives a delta
        // of 10. A finger pressed and lifted between two steps does not show.
        seen.push_back({finger.id, finger.position, finger.position - finger.atLastStep});
        finger.atLastStep = finger.position;
    }
}

void Touches::Reset() {
    Fingers().clear();
    Seen().clear();
}

}  // namespace engine
