#pragma once
// Uncovers a scene as it starts.

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

namespace shell {

// Fades the covering image on its object out over one second of real time, then switches the
// cover off so that it no longer takes taps.
class Fader : public engine::Component {
public:
    static constexpr float kFadeSeconds = 1;

    static void Describe(engine::Fields<Fader>&) {}

protected:
    void Start() override;

private:
    engine::Routine FadeOut();

    engine::Ref<engine::Image> faderImage;
    engine::Color fadeColor;
};

}  // namespace shell
