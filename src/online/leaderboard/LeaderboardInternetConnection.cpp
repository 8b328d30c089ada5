/*
 * Tests the network once, in Start, and if it is unreachable shows a notice whose alpha a linear
 * tween takes to zero. Awake must find the label first; without one, Start does nothing.
 */
#include "LeaderboardInternetConnection.h"

#include <cmath>

#include "engine/animation/PropertyTweens.h"
#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/text/Text.h"

namespace online {

ENGINE_TYPE(LeaderboardInternetConnection);

namespace {

constexpr uint8_t kOpaque = 255;

// Black at the alpha byte that the fade has reached: it moves in whole 8-bit steps.
engine::Color BlackAt(float eased) {
    // At 0 the alpha is 255, at 0.5 it is 255 - 128 = 127, and at 1 it is 0.
    return engine::Color::FromBytes(0, 0, 0, static_cast<uint8_t>(kOpaque - std::lround(eased * kOpaque)));
}

}  // namespace

void LeaderboardInternetConnection::Awake() {
    noInternettext = GetObject().Find<engine::Text>(kNoticePath);
    if (noInternettext) noInternettext->GetObject().SetActive(false);
}

void LeaderboardInternetConnection::Start() {
    if (!noInternettext) return;
    if (engine::App::InternetReachable()) {
        noInternettext->GetObject().SetActive(false);
        return;
    }
    StopAllRoutines();
    noInternettext->GetObject().SetActive(true);
    engine::Text& text = *noInternettext;
    // Set before the tween is added, so the notice is opaque from the moment it shows.
    text.color = BlackAt(0);
    engine::Tweens::Add(
        text, [&text](float eased) { text.color = BlackAt(eased); }, kFadeSeconds, engine::Ease::Linear);
}

}  // namespace online
