#pragma once
// The developer panel's frame-rate counter.

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace shell {

// Averages the frame rate over a number of frames and shows it with two decimals in the text
// found below its object, in the top-left corner.
class FPSCounter : public engine::Component {
public:
    int frameThreshold = 100;
    float fontSize = 42;
    engine::Color textColor = engine::Color::FromBytes(255, 0, 185, 255);

    static void Describe(engine::Fields<FPSCounter>& fields);

    float Rate() const { return rate; }

protected:
    void Awake() override;
    void Update() override;

private:
    int frames = 0;
    float summedTime = 0;
    float rate = 1;
    engine::Ref<engine::Text> text;
};

}  // namespace shell
