#pragma once
// A chase of lights followed by a blink of the main light.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace engine {
class Image;
}

namespace kitchen {

// Lights the chase lights below it one after the other, then blinks its own light, and repeats.
class HeliportLight : public engine::Component {
public:
    static constexpr const char* kRoutineName = "TurnOn";
    static constexpr float kChaseSeconds = 0.2f;
    static constexpr float kBlinkSeconds = 0.5f;

    static void Describe(engine::Fields<HeliportLight>& fields);

    engine::Routine TurnOn();

protected:
    void Start() override;

private:
    engine::Ref<engine::Image> mainHeliLight;
    std::vector<engine::Ref<engine::Image>> heliLightArray;
};

}  // namespace kitchen
