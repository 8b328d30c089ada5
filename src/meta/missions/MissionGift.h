#pragma once
// A gift box on the mission track.

#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace meta {

class MissionMenuUI;

// Opens when the track reaches its points: with a reward it fills over a second and then pays
// through the missions screen; without, it only shows as open.
class MissionGift : public engine::Component {
public:
    static constexpr float kFillSeconds = 1.0f;

    static void Describe(engine::Fields<MissionGift>& fields);

    void CompleteMissionAndGiveReward(bool isGiveReward, int giftPoints);
    void SetPoints(int giftPoints);
    // Closed again, as after the track starts over.
    void Reset();

protected:
    void Awake() override;

private:
    engine::Routine FillAndGive(int giftPoints);

    bool isCompleted = false;
    engine::Ref<engine::Text> amountText;
    engine::Ref<engine::Object> checkImage;
    engine::Ref<engine::Image> completedImage;
    engine::Ref<MissionMenuUI> missonUI;
};

}  // namespace meta
