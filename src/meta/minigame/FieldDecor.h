#pragma once
// What moves about the slingshot's field besides the cubes: the flies that get in the way, and
// decorations that drift.

#include <glm/vec3.hpp>

#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/physics/ContactHandler.h"

namespace meta {

// A fly that a cube can knock: it turns angry and three times as quick for a while.
class Fly : public engine::Component, public engine::ContactHandler {
public:
    static constexpr float kCalmSpeed = 1;
    static constexpr float kAngrySpeed = 3;
    static constexpr float kAngrySeconds = 7;

    static void Describe(engine::Fields<Fly>& fields);

    engine::Routine HitFly();
    void OnCollisionEnter(const engine::Contact2D& contact) override;

    engine::Ref<engine::Object> angryFly;
    float flySpeed = kCalmSpeed;

protected:
    void OnEnable() override;
    void Start() override { Calm(); }

private:
    void Calm();
};

// Walks its fly to and fro along waypoints. Its first two children stay (the fly and its look);
// every later child becomes a waypoint, in order, and is moved beside the controller.
class FlyController : public engine::Component {
public:
    static constexpr float kArrivalDistance = 0.5f;

    static void Describe(engine::Fields<FlyController>& fields);

    // One step of the patrol.
    void noktalaraGit();

    float FlySpeed = 1;
    std::vector<engine::Ref<engine::Object>> gidilecekNoktalar;
    bool aradakiMesafeyiBirkereAl = true;
    bool ilerimiGerimi = true;
    glm::vec3 aradakiMesafe{0};
    int aradakiMesafeSayaci = 0;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { OnDisable(); }

private:
    void FixedStep();
    float ChildFlySpeed() const;
    glm::vec2 Position() const;

    bool stepping = false;
};

// Eases its object towards a fixed point, starting over every ten seconds.
class RandomMovement : public engine::Component {
public:
    static constexpr float kRestartSeconds = 10;

    static void Describe(engine::Fields<RandomMovement>& fields);

    engine::Routine MoveObject();

    float velocidadMax = 0.02f;
    float tiempo = 0;
    float screenX = 0, screenY = 0, screenZ = 0;
    glm::vec3 screenPosition{0};
    glm::vec3 screenPosition3{0};

protected:
    void Start() override;
};

// Kept for older field layouts: bricks and diamonds are no longer spawned.
class DiamondBrickSpawner : public engine::Component {
public:
    static void Describe(engine::Fields<DiamondBrickSpawner>& fields);

    engine::TemplateName diamond;
    engine::TemplateName brick;
    engine::Ref<engine::Object> diamondsParent;
    engine::Ref<engine::Object> bricksParent;
    int dNumber = 0;
    int bNumber = 0;
    engine::Ref<engine::Object> gm;
};

// Marks the diamond counter of older field layouts.
class DiamondScore : public engine::Component {
public:
    static void Describe(engine::Fields<DiamondScore>&) {}
};

}  // namespace meta
