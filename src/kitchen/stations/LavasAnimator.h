#pragma once
// A flip-book of frames that a working dispenser shows, in real time.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace engine {
class Image;
}

namespace kitchen {

// Shows `rollFrames` in turn on the image beside it, `frameRate` frames a second of real time,
// until stopped; hidden while stopped. Without frames or with no positive rate it shows nothing.
class LavasAnimator : public engine::Component {
public:
    std::vector<engine::SpriteName> rollFrames;
    float frameRate = 12;

    static void Describe(engine::Fields<LavasAnimator>& fields);

    void StartSpriteAnimation();
    void StopSpriteAnimation();
    void SetToInitial();
    bool IsRolling() const { return static_cast<bool>(roll); }

protected:
    void Awake() override;

private:
    engine::Routine Roll();

    engine::Ref<engine::Image> image;
    engine::RoutineHandle roll;
};

}  // namespace kitchen
