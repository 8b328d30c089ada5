#pragma once
// A white overlay that pulses in and out to draw the eye to food that needs attention.

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace engine {
class Image;
}

namespace kitchen {

class PreparedItemCell;

// On an item, its burn countdown starts and its burning stops the pulse. On a station, scene
// events may keep it pulsing while any of the station's cooking cells still cooks.
class CookingSpriteAnimator : public engine::Component {
public:
    static constexpr const char* kRoutineName = "CookingTheFoodAnim";
    static constexpr float kFadeSeconds = 0.6f;
    static constexpr float kHoldSeconds = 0.2f;
    static constexpr float kCookingThreshold = 0.1f;

    static void Describe(engine::Fields<CookingSpriteAnimator>& fields);

    void StartSpriteAnimation();
    void StopSpriteAnimation();
    void StartIfNotWorking();
    void StopIfWorking();
    // None of the cells has more than 0.1 second of cooking left.
    bool CheckStatusOfAllCells() const;
    engine::Routine CookingTheFoodAnim();

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Color32 alphaZeroColor{255, 255, 255, 0};
    engine::Ref<engine::Image> imageOfTheItem;
    std::vector<engine::Ref<PreparedItemCell>> preparedItemCells;
};

}  // namespace kitchen
