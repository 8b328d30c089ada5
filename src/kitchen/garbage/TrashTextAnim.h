#pragma once
// The falling text over the bin that shows the coins a throw cost.

#include <string>

#include <glm/vec2.hpp>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/text/Text.h"

namespace kitchen {

// Rises and fades a "-N" over the bin, then hides and returns to its place.
class TrashTextAnim : public engine::Component {
public:
    static constexpr float kRise = 120;
    static constexpr float kRiseSeconds = 1.0f;
    static constexpr float kFadeSeconds = 1.2f;

    static void Describe(engine::Fields<TrashTextAnim>&) {}

    void StartCloseCallEffect(const std::string& text);

    engine::Text* ActiveText() const { return activeText.Get(); }
    void SetActiveText(engine::Text* text) { activeText = text; }
    engine::Object* ActiveRectTransform() const { return activeRectTransform.Get(); }
    void SetActiveRectTransform(engine::Object* rect) { activeRectTransform = rect; }

protected:
    void Awake() override;

private:
    engine::Ref<engine::Text> activeText;
    engine::Ref<engine::Object> activeRectTransform;
    engine::Color tempColor;
    glm::vec2 tempVector{0};
    glm::vec2 initialLoc{0};
    engine::Color shownColor;
};

}  // namespace kitchen
