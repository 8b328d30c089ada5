#pragma once
// The rising "+10" of a completed combo, shown over the serving seat.

#include <glm/vec2.hpp>

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace engine {
class Image;
class Object;
class Text;
}  // namespace engine

namespace level {

// On the text of the pooled combo template. It rises and fades, then gives its object back.
class ComboTextAnim : public engine::Component {
public:
    static constexpr float kRise = 50;
    static constexpr float kSeconds = 1.5f;

    static void Describe(engine::Fields<ComboTextAnim>& fields);

    engine::Text* ActiveText() const { return activeText.Get(); }
    engine::Object* ActiveRectTransform() const { return activeRectTransform.Get(); }

    void StartCloseCallEffect(std::string text);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void Finish();

    engine::Color tempColor;
    glm::vec2 tempVector{0};
    glm::vec2 initialLoc{0};
    engine::Ref<engine::Text> activeText;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Object> activeRectTransform;
    engine::Color textColor;
    engine::Color imageColor;
};

}  // namespace level
