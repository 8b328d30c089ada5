#pragma once
// The top bar's energy bar: the count against the maximum, or infinity while energy is unlimited.

#include "data/save/MoneyType.h"
#include "engine/core/Component.h"
#include "engine/core/Date.h"
#include "engine/core/Fields.h"

#include <glm/vec2.hpp>

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace shell {
class CountDownTimer;
}  // namespace shell

namespace meta {

class EnergyManager;

// Redraws itself whenever the energy balance changes, with a pop when energy is gained. A tap
// opens the refill popup, or the full-bar notice when there is nothing to refill.
class Energy : public engine::Component {
public:
    static constexpr const char* kInfinity = "∞";
    static constexpr float kPopScale = 1.45f;
    static constexpr float kPopSeconds = 0.4f;
    static constexpr const char* kNotEnoughEnergyPopUp = "NotEnoughEnergyPopUp";
    static constexpr const char* kEnergyIsFullPopUp = "EnergyIsFullPopUp";

    static void Describe(engine::Fields<Energy>& fields);

    void SetEnergyCountInUI(bool showAnim);
    void UpdateEnergy(data::MoneyType moneyType);
    void OnEnergyBarClicked();
    void ActivateInfiniteTimer(engine::Date unlimitedEndDate);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Pop();

    engine::Ref<engine::Image> filler;
    engine::Ref<engine::Text> energyCount;
    engine::Ref<engine::Object> gainedEnergy;
    glm::vec2 initialGainedEnergyPos{0};
    engine::Ref<engine::Button> energyButton;
    engine::Ref<EnergyManager> heartManager;
    engine::Ref<shell::CountDownTimer> infiniteCountDownTimer;
    int moneyListener = 0;
};

}  // namespace meta
