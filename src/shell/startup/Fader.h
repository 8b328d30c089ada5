#pragma once
// Uncovers a scene as it starts.

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace engine {
class CanvasGroup;
class Image;
}  // namespace engine

namespace shell {

// Fades the covering image on its object out over one second of real time, then switches the
// cover off so that it no longer takes taps. A scene that goes straight on to build something
// heavy, such as the first level after the story, asks it to cover with the loading picture
// instead, and to hold it until told to uncover.
class Fader : public engine::Component {
public:
    static constexpr float kFadeSeconds = 1;
    static constexpr float kLoadingFadeSeconds = 0.3f;

    engine::Ref<engine::CanvasGroup> loadingLook;

    static void Describe(engine::Fields<Fader>& fields) { fields("loadingLook", &Fader::loadingLook); }

    // Shows the loading picture at once, in place of the black cover, until Uncover.
    void HoldOnLoadingLook();
    // Fades the loading picture out; nothing happens unless it is held.
    void Uncover();

protected:
    void Start() override;

private:
    engine::Routine FadeOut();
    engine::Routine FadeOutLoadingLook();

    engine::Ref<engine::Image> faderImage;
    engine::Color fadeColor;
    bool holding = false;
};

}  // namespace shell
