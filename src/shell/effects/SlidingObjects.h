#pragma once
// Interface objects that move by themselves: marquees, followers and one-shot slides.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace shell {

// Runs an object across its panel toward the left again and again: the first pass from the
// panel's start in 10 seconds, every later pass from the right edge in 20.
class ObjectSlider : public engine::Component {
public:
    static constexpr float kFirstPassSeconds = 10;
    static constexpr float kLaterPassSeconds = 20;
    static constexpr float kRunOut = 320;  // how far past its own width the object leaves the panel

    static void Describe(engine::Fields<ObjectSlider>& fields) {
        fields("slidingObject", &ObjectSlider::slidingObject);
    }

    engine::Routine MoveObject(glm::vec3 source, glm::vec3 target, float overTime);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void PlaceSlider(glm::vec3 position);

    engine::Ref<engine::Object> slidingObject;
    bool firstRound = true;
    glm::vec3 initialStartPoint{0};
    glm::vec3 secondStartPoint{0};
    glm::vec3 endPoint{0};
    engine::RoutineHandle slide;
};

// Makes a second object follow its own position while it is enabled, and hides it otherwise.
class ObjectLinker : public engine::Component {
public:
    static void Describe(engine::Fields<ObjectLinker>& fields) { fields("objectToLink", &ObjectLinker::objectToLink); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Follow();

    engine::Ref<engine::Object> objectToLink;
    engine::RoutineHandle follow;
};

// Slides an interface element once from a start to a final position when the scene starts it,
// fast at first and slow at the end.
class AnimateRectTransform : public engine::Component {
public:
    static void Describe(engine::Fields<AnimateRectTransform>& fields);

protected:
    void Start() override;

private:
    glm::vec2 startPosition{0};
    glm::vec2 finalPosition{0};
    float duration = 0;
};

}  // namespace shell
