#pragma once
// The game's own interpolation routines: one value moved from a start to an end over a time.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <functional>

#include "engine/core/Color.h"
#include "engine/core/Routine.h"

namespace shell {

using Quaternion = glm::quat;

// Builds routines that hand every intermediate value to a step action and end with exactly the end
// value. Each routine is returned unstarted; the caller starts it on a component of its own or
// awaits it inside a routine. All run on scaled game time, so they stand still while paused.
//
// A routine holds its own copies of the actions, so build it in a statement of its own before
// awaiting it: a lambda written inside a co_await expression is destroyed twice by GCC 12.
class QuorvexLerpLikePro {
public:
    using FloatAction = std::function<void(float)>;
    using VectorAction = std::function<void(glm::vec3)>;
    using ColorAction = std::function<void(engine::Color32)>;
    using RotationAction = std::function<void(Quaternion)>;
    using Callback = std::function<void()>;

    // Floats wait `delaySeconds` first (one frame even when 0) and step at the end of each frame.
    static engine::Routine LerpIEnumerator(float overTime, float startValue, float endValue, FloatAction action,
                                           float delaySeconds);
    static engine::Routine LerpIEnumerator(float overTime, float startValue, float endValue, FloatAction action,
                                           Callback callback, float delaySeconds);

    // Vectors, colours and rotations start at once and step once a frame.
    static engine::Routine LerpIEnumerator(float overTime, glm::vec3 startValue, glm::vec3 endValue,
                                           VectorAction action);
    static engine::Routine LerpIEnumerator(float overTime, glm::vec3 startValue, glm::vec3 endValue,
                                           VectorAction action, Callback callback);
    // Eased by a smooth step of the summed frame times; it still ends by the clock.
    static engine::Routine LerpIEnumeratorSmooth(float overTime, glm::vec3 startValue, glm::vec3 endValue,
                                                 VectorAction action);
    static engine::Routine LerpIEnumeratorSmooth(float overTime, glm::vec3 startValue, glm::vec3 endValue,
                                                 VectorAction action, Callback callback);
    // Each channel is truncated back to 8 bits.
    static engine::Routine LerpIEnumerator(float overTime, engine::Color32 startValue, engine::Color32 endValue,
                                           ColorAction action);
    static engine::Routine LerpIEnumerator(float overTime, engine::Color32 startValue, engine::Color32 endValue,
                                           ColorAction action, Callback callback);
    // Turns by Euler degrees added to the source's angles; the angles are interpolated, so 360 about
    // one axis is a full turn.
    static engine::Routine LerpIEnumerator(float overTime, Quaternion sourceOrientation, glm::vec3 rotationAmount,
                                           RotationAction action);
    static engine::Routine LerpIEnumerator(float overTime, Quaternion sourceOrientation, glm::vec3 rotationAmount,
                                           RotationAction action, Callback callback);

    static engine::Routine Delay(float delaySeconds);
    static engine::Routine CallWithDelay(float delaySeconds, Callback callback);

    // The Euler angles of a rotation in degrees, each from 0 to 360, and back.
    static glm::vec3 EulerDegrees(Quaternion rotation);
    static Quaternion FromEulerDegrees(glm::vec3 degrees);
};

}  // namespace shell
