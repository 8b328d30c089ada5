#pragma once
// The short kick a link button gives before its link opens.

#include <functional>

namespace engine {
class Button;
}

namespace online {

constexpr float kKickScale = 1.1f;
constexpr float kKickSeconds = 0.2f;

// Swells the button and lets it settle, then runs `afterKick`.
void AnimateKick(engine::Button& button, std::function<void()> afterKick);

}  // namespace online
