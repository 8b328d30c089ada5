#pragma once
// The bar over the daily bonus calendar: how far through the week the claims have come.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace engine {
class Image;
}  // namespace engine

namespace meta {

class DailyBonus;

// Empty when the week's first day is due, full once its last is claimed.
class DailyBonusProgressBar : public engine::Component {
public:
    static constexpr float kFillSeconds = 1.0f;

    static void Describe(engine::Fields<DailyBonusProgressBar>& fields);

    float GetCurrentFillAmount(int index) const;
    float GetNextFillAmountValue(int dayId) const;
    void IncrementProgress(int dayId);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    int SlotCount() const { return static_cast<int>(dailyBonuses.size()); }
    engine::Routine Fill(float from, float to);

    std::vector<engine::Ref<DailyBonus>> dailyBonuses;
    engine::Ref<engine::Image> progressBar;
};

}  // namespace meta
