#pragma once
// The tea pot station: its pot moves aside and tilts while the tea brews.

#include "PreparedItem.h"
#include "PreparedItemCell.h"
#include "shell/toolkit/QuorvexLerpLikePro.h"

namespace kitchen {

// A cooking station whose pot moves out and tilts when a countdown starts and comes home when the
// tea is ready; emptying the station always puts the pot home.
class TeaPotCell : public PreparedItemCell {
public:
    static constexpr float kMoveSeconds = 0.01f;
    static constexpr const char* kPotName = "TeaPot";

    int amountToMoveXAxis = 110;
    int amountToMoveYAxis = 0;
    float rotationVal = 0;

    static void Describe(engine::Fields<TeaPotCell>& fields);

    void Flushed() override;
    void CellAnimationForPreparedItem(bool isStart) override;
    void ResetToBaseTransform();
    engine::Object* Pot() const { return TeaPotObjectTransform.Get(); }

protected:
    void Awake() override;

private:
    glm::vec2 Offset() const;

    engine::Ref<engine::Object> TeaPotObjectTransform;
    glm::vec2 initialPos{0};
    shell::Quaternion initialRot{1, 0, 0, 0};
};

// The tea: it asks its pot for the start and end animations once more, which the pot ignores
// when it is already in that phase.
class TeaItem : public PreparedItem {
public:
    static void Describe(engine::Fields<TeaItem>& fields);

    void BeforePreparationJobs() override;
    void SetItemAsPrepared() override;
};

}  // namespace kitchen
