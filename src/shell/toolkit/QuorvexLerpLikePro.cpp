/*
 * Implements timed interpolation as coroutines: each loop computes the share of time passed, hands
 * the blended value to the action and waits for a frame. After the loop the action gets the end
 * value once more, since the last step inside it falls short of the full time. Overloads with a
 * callback await the plain overload first, so the callback runs after that final value. The start
 * time is read inside the coroutine body, so time before the routine runs does not count.
 */
#include "QuorvexLerpLikePro.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"

namespace shell {

using engine::Color32;
using engine::Routine;
using engine::Time;

namespace {

constexpr float kFullTurn = 360.0f;

// The share of `overTime` passed since `startTime`, clamped to [0, 1].
float Fraction(double startTime, float overTime) {
    // Called only while Running holds, so `overTime` is above zero here. With a start at 10, a
    // duration of 2 and the time at 10.5 the share is 0.25.
    return std::clamp(static_cast<float>((Time::Now() - startTime) / overTime), 0.0f, 1.0f);
}

bool Running(double startTime, float overTime) {
    // False at once for a zero or negative duration, so such a routine skips its steps and
    // delivers just the end value.
    return Time::Now() < startTime + overTime;
}

uint8_t Channel(uint8_t from, uint8_t to, float fraction) {
    // Worked in float because a falling channel has a negative difference, which 8 unsigned bits
    // could not hold.
    const float value = static_cast<float>(from) + (static_cast<float>(to) - static_cast<float>(from)) * fraction;
    // The cast drops the fraction: halfway from 0 to 255 is 127.5 and becomes 127.
    return static_cast<uint8_t>(value);
}

Color32 Mix(Color32 from, Color32 to, float fraction) {
    return {Channel(from.r, to.r, fraction), Channel(from.g, to.g, fraction), Channel(from.b, to.b, fraction),
            Channel(from.a, to.a, fraction)};
}

// The float loop, kept apart from the delay so that its clock starts only once the delay is over.
Routine FloatSteps(float overTime, float startValue, float endValue, QuorvexLerpLikePro::FloatAction action) {
    const double startTime = Time::Now();
    const float startVal = startValue;
    while (Running(startTime, overTime)) {
        action(startVal + (endValue - startVal) * Fraction(startTime, overTime));
        co_await engine::EndOfFrame();
    }
    action(endValue);
}

}  // namespace

Routine QuorvexLerpLikePro::LerpIEnumerator(float overTime, float startValue, float endValue, FloatAction action,
                                            float delaySeconds) {
    co_await Delay(delaySeconds);
    co_await FloatSteps(overTime, startValue, endValue, std::move(action));
}

Routine QuorvexLerpLikePro::LerpIEnumerator(float overTime, float startValue, float endValue, FloatAction action,
                                            Callback callback, float delaySeconds) {
    co_await Delay(delaySeconds);
    // The delay has been waited above, so 0 is passed on to keep it from being waited twice.
    co_await LerpIEnumerator(overTime, startValue, endValue, std::move(action), 0.0f);
    // The callback must hold a function: calling an empty std::function throws
    // std::bad_function_call. The other callback overloads need the same.
    callback();
}

Routine QuorvexLerpLikePro::LerpIEnumerator(float overTime, glm::vec3 startValue, glm::vec3 endValue,
                                            VectorAction action) {
    const double startTime = Time::Now();
    const glm::vec3 startVal = startValue;
    while (Running(startTime, overTime)) {
        action(startVal + (endValue - startVal) * Fraction(startTime, overTime));
        co_await engine::NextFrame();
    }
    action(endValue);
}

Routine QuorvexLerpLikePro::LerpIEnumerator(float overTime, glm::vec3 startValue, glm::vec3 endValue,
                                            VectorAction action, Callback callback) {
    co_await LerpIEnumerator(overTime, startValue, endValue, std::move(action));
    callback();
}

Routine QuorvexLerpLikePro::LerpIEnumeratorSmooth(float overTime, glm::vec3 startValue, glm::vec3 endValue,
                                                  VectorAction action) {
    const double startTime = Time::Now();
    const glm::vec3 startVal = startValue;
    float t = 0;
    while (Running(startTime, overTime)) {
        // Progress is summed from frame times while the loop ends by the clock, so the sum may
        // stand slightly below or above 1 at the end. The clamp below handles the excess and the
        // final action call the shortfall.
        t += Time::Delta() / overTime;
        const float u = std::clamp(t, 0.0f, 1.0f);
        // Smooth step, slow at both ends: u = 0.25 gives 0.0625 * 2.5 = 0.15625, and u = 0.5 gives
        // 0.5.
        const float s = u * u * (3.0f - 2.0f * u);
        action(startVal + (endValue - startVal) * s);
        co_await engine::NextFrame();
    }
    action(endValue);
}

Routine QuorvexLerpLikePro::LerpIEnumeratorSmooth(float overTime, glm::vec3 startValue, glm::vec3 endValue,
                                                  VectorAction action, Callback callback) {
    co_await LerpIEnumeratorSmooth(overTime, startValue, endValue, std::move(action));
    callback();
}

Routine QuorvexLerpLikePro::LerpIEnumerator(float overTime, Color32 startValue, Color32 endValue, ColorAction action) {
    const double startTime = Time::Now();
    const Color32 startVal = startValue;
    while (Running(startTime, overTime)) {
        // Blends alpha along with the three colour channels.
        action(Mix(startVal, endValue, Fraction(startTime, overTime)));
        co_await engine::NextFrame();
    }
    action(endValue);
}

Routine QuorvexLerpLikePro::LerpIEnumerator(float overTime, Color32 startValue, Color32 endValue, ColorAction action,
                                            Callback callback) {
    co_await LerpIEnumerator(overTime, startValue, endValue, std::move(action));
    callback();
}

Routine QuorvexLerpLikePro::LerpIEnumerator(float overTime, Quaternion sourceOrientation, glm::vec3 rotationAmount,
                                            RotationAction action) {
    const glm::vec3 startEuler = EulerDegrees(sourceOrientation);
    // The sum is deliberately not wrapped to 0..360: from 350 with an amount of 20 the angle runs
    // on to 370, whereas a wrapped 10 would turn it backwards through 340 degrees.
    const glm::vec3 endEuler = startEuler + rotationAmount;
    const double startTime = Time::Now();
    while (Running(startTime, overTime)) {
        action(FromEulerDegrees(startEuler + (endEuler - startEuler) * Fraction(startTime, overTime)));
        co_await engine::NextFrame();
    }
    // Built from the summed angles, not from the source rotation, so it matches the path of the
    // steps.
    action(FromEulerDegrees(endEuler));
}

Routine QuorvexLerpLikePro::LerpIEnumerator(float overTime, Quaternion sourceOrientation, glm::vec3 rotationAmount,
                                            RotationAction action, Callback callback) {
    co_await LerpIEnumerator(overTime, sourceOrientation, rotationAmount, std::move(action));
    callback();
}

Routine QuorvexLerpLikePro::Delay(float delaySeconds) {
    co_await engine::Seconds(delaySeconds);
}

Routine QuorvexLerpLikePro::CallWithDelay(float delaySeconds, Callback callback) {
    co_await Delay(delaySeconds);
    callback();
}

glm::vec3 QuorvexLerpLikePro::EulerDegrees(Quaternion rotation) {
    // glm returns radians that can be negative, hence the conversion and the wrapping below.
    glm::vec3 degrees = glm::degrees(glm::eulerAngles(rotation));
    for (int axis = 0; axis < 3; ++axis) {
        degrees[axis] = std::fmod(degrees[axis], kFullTurn);
        // fmod keeps the sign of its input, so one added turn is enough: -90 becomes 270.
        if (degrees[axis] < 0) degrees[axis] += kFullTurn;
    }
    return degrees;
}

Quaternion QuorvexLerpLikePro::FromEulerDegrees(glm::vec3 degrees) {
    // Angles beyond a full turn are accepted. 360 about one axis gives the same orientation as 0,
    // though the quaternion's components have the opposite sign.
    return Quaternion(glm::radians(degrees));
}

}  // namespace shell
