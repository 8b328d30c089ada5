/*
 * Runs one endless routine, started in Start, that passes a light along the child images and then
 * blinks the image on its own object, both through the refs that Start gathers.
 */
#include "HeliportLight.h"

#include "engine/core/Object.h"
#include "engine/ui/Image.h"

namespace kitchen {

ENGINE_TYPE(HeliportLight);

void HeliportLight::Describe(engine::Fields<HeliportLight>&) {}

void HeliportLight::Start() {
    heliLightArray.clear();
    for (auto* image : GetObject().FindAllInChildren<engine::Image>()) heliLightArray.emplace_back(image);
    mainHeliLight = GetObject().Get<engine::Image>();
    StartRoutine(TurnOn(), kRoutineName);
}

engine::Routine HeliportLight::TurnOn() {
    auto light = [](const engine::Ref<engine::Image>& image, bool on) {
        if (image) image->SetEnabled(on);
    };
    for (;;) {
        // Index 0 stays out of the chase: with four images found, 1, 2 and 3 light in turn, 0.6
        // second in all.
        for (size_t i = 1; i < heliLightArray.size(); ++i) {
            light(heliLightArray[i], true);
            co_await engine::Seconds(kChaseSeconds);
            light(heliLightArray[i], false);
        }
        light(mainHeliLight, false);
        co_await engine::Seconds(kBlinkSeconds);
        light(mainHeliLight, true);
        co_await engine::Seconds(kBlinkSeconds);
        // The main light now stays dark through the next chase.
        light(mainHeliLight, false);
        co_await engine::Seconds(kBlinkSeconds);
        co_await engine::NextFrame();
    }
}

}  // namespace kitchen
