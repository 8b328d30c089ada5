#pragma once
// A word that rises over its place and fades, then hides and goes back there.

#include <glm/vec2.hpp>

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/text/Text.h"

namespace shell {

// The floating texts over the bin and the fortune wheel: finds its first text and hides it on
// waking, and rises it 120 units over a second while its colour moves to a given one over 1.2 s.
class RisingText : public engine::Component {
public:
    static constexpr float kRise = 120;
    static constexpr float kRiseSeconds = 1.0f;
    static constexpr float kFadeSeconds = 1.2f;

    engine::Text* ActiveText() const { return activeText.Get(); }
    void SetActiveText(engine::Text* text) { activeText = text; }
    engine::Object* ActiveRectTransform() const { return activeRectTransform.Get(); }
    void SetActiveRectTransform(engine::Object* rect) { activeRectTransform = rect; }

protected:
    void Awake() override;
    // Shows the text in the colour it woke with and starts it over if it is already rising.
    void Rise(std::string text, engine::Color fadeTo);
    engine::Color ShownColor() const { return shownColor; }

private:
    engine::Ref<engine::Text> activeText;
    engine::Ref<engine::Object> activeRectTransform;
    engine::Color tempColor;
    glm::vec2 tempVector{0};
    glm::vec2 initialLoc{0};
    engine::Color shownColor;
};

}  // namespace shell
