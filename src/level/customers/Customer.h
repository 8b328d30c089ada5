#pragma once
// A customer figure: the pooled template that walks to a seat, waits in a mood and walks out.

#include <glm/vec2.hpp>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace engine {
class Animator;
class Graphic;
class Object;
}  // namespace engine

namespace level {

class CustomerMood;

// The voice of a customer: its name is the value of the sound bank's "Customer" switch.
enum class CustomerType { Amca, Bearded, Futbolcu, Kopekli, Kucuk_Kiz, Ogrenci, Visitor, Female };

// The side a customer walks towards.
enum class Direction { NONE, WEST, EAST };

// On the root of every customer template. Its first child is the drawn figure; the mood objects
// (happy, annoyed, angry) are marked among its children. A level reset sends it back to its pool.
class Customer : public engine::Component {
public:
    static constexpr int kHappy = 0;
    static constexpr int kAnnoyed = 1;
    static constexpr int kAngry = 2;

    static void Describe(engine::Fields<Customer>& fields);

    CustomerType GetCustomerType() const { return customerType; }
    Direction GetDirection() const { return direction; }
    engine::Object* CustomerSpritesTransform() const { return customerSpritesTransform.Get(); }
    int ActiveMood() const { return activeMood; }
    const std::string& Layer() const { return layer; }

    void ActivateTheMood(int moodID);
    void ResetPose();
    void AnimationSpeedSetter();
    void PlayCustomerWalkAnimation(bool boolToSet);
    // Seated customers draw over the counter's front edge, walking ones behind it.
    void SetLayerOfRenderers(std::string layerName);
    void DeactivateAllCustomerMoods();
    virtual void OnRestart();
    // Back to the pool, or destroyed when no pool knows it.
    virtual void RemoveTheItem();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<engine::Ref<CustomerMood>> moodsArray;
    bool isMale = true;
    CustomerType customerType = CustomerType::Visitor;
    Direction direction = Direction::NONE;
    int waitingTimeLeft = 0;
    engine::Ref<engine::Object> customerSpritesTransform;
    glm::vec2 initialPosition{0};
    engine::Ref<engine::Animator> customerAnimator;
    std::vector<engine::Ref<engine::Graphic>> spriteRenderers;
    int activeMood = kHappy;
    std::string layer = "Default";
};

}  // namespace level

ENGINE_ENUM(level::CustomerType, "Amca", "Bearded", "Futbolcu", "Kopekli", "Kucuk_Kiz", "Ogrenci", "Visitor", "Female");
ENGINE_ENUM(level::Direction, "NONE", "WEST", "EAST");
