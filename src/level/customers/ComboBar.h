#pragma once
// The combo bar: fills in three steps as items are served in quick succession.

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace engine {
class Image;
class Object;
}  // namespace engine

namespace level {

class ComboTime;

// Shared by every seat of the level. A third quick serve completes a combo: the glow shows for a
// short hold, during which the bar takes no raise, and then the display clears.
class ComboBar : public engine::Component {
public:
    static constexpr float kSteps = 3;
    static constexpr float kHoldSeconds = 0.5f;

    static void Describe(engine::Fields<ComboBar>& fields);

    bool IsActive() const { return isActive; }
    ComboTime* GetComboTime() const { return comboTime.Get(); }
    float ComboRatio() const { return comboratio; }

    void IncreaseCombo();
    void ResetCombo();
    void SetComboRatio(float value);
    void SetComboBarColor(int comboPower);
    void LerpComboBar(float time, float startvalue, float endvalue);

    // The bar's colour for the power before a raise.
    static engine::Color ColorForPower(int comboPower);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    engine::Routine Lerp(float time, float from, float to);
    engine::Routine LastCombo(float holdSeconds);
    void EndHold();

    float comboratio = 0;
    engine::Ref<ComboTime> comboTime;
    engine::Ref<engine::Object> comboGlow;
    bool isActive = true;
    engine::Ref<engine::Image> image;
    // The hold in progress, to pick up when the game menu was hidden in the middle of it.
    bool holding = false;
    double holdEnd = 0;
};

}  // namespace level
