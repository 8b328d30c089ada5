#pragma once
// A label that bobs while shown and can rise and fade out with a loss.

#include <glm/vec2.hpp>

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace engine {
class Text;
}

namespace shell {

// Bobs its label toward a point 140 units above its rest and back, slowing near each end, while it
// is shown; the close-call effect shows "-" and a text, rises 120 units and fades away.
class UpAndDownText : public engine::Component {
public:
    static constexpr float kBobHeight = 140;
    static constexpr float kLossRise = 120;
    static constexpr float kBobCycle = 2;

    static void Describe(engine::Fields<UpAndDownText>& fields) {
        fields.Call("StartCloseCallEffect", &UpAndDownText::StartCloseCallEffect);
    }

    engine::Text* ActiveText() const { return activeText.Get(); }
    void SetActiveText(engine::Text* text) { activeText = text; }
    engine::Object* ActiveRectTransform() const { return activeRectTransform.Get(); }
    void SetActiveRectTransform(engine::Object* object) { activeRectTransform = object; }

    engine::Routine ObjectSwinger(engine::Ref<engine::Object> myObject, float actionTime);
    void StartCloseCallEffect(const std::string& text);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<engine::Text> activeText;
    engine::Ref<engine::Object> activeRectTransform;
    engine::Color tempColor;
    glm::vec2 tempVector{0};
    glm::vec2 initialLoc{0};
    glm::vec2 targetLoc{0};
    engine::RoutineHandle swing;
};

}  // namespace shell
