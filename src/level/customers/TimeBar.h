#pragma once
// The patience bar in a seat's order bubble.

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace engine {
class Image;
class Object;
}  // namespace engine

namespace level {

// A filled image that empties and turns from its full to its empty colour as patience runs out;
// a marker rides on its top and shrinks away over the last few units.
class TimeBar : public engine::Component {
public:
    static constexpr float kHeadTravel = 260;
    static constexpr float kHeadShrinkBelow = 7.5f;
    static constexpr float kHeadShrinkStep = 0.06f;

    static void Describe(engine::Fields<TimeBar>& fields);

    void SetTime(float timeValue, float customerWaitingTime);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    engine::Color32 colorFull{110, 200, 90, 255};
    engine::Color32 colorEmpty{225, 70, 60, 255};
    engine::Ref<engine::Image> orderTimeImage;
    engine::Ref<engine::Object> orderBarHead;
    engine::Ref<engine::Object> orderBarHeadChild;
    engine::Ref<engine::Image> orderBardHeadChildImage;
    engine::Color32 OrderBarHeadColorFull{255, 255, 255, 255};
    engine::Color32 OrderBarHeadColorEmpty{255, 255, 255, 255};
    float newX = 1;
    float newY = 1;
};

}  // namespace level
