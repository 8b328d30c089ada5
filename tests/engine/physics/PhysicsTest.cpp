/*
 * Runs small scenes through the physics step and checks landing times, contact notices, point
 * queries and how bodies and transforms follow each other. Transforms and collider sizes are in
 * canvas units, while velocities, gravity, body positions and query points are in world units;
 * kUnit converts between them. Journals on the objects write contacts into one shared list, which
 * the tests compare as text. The fixture installs physics after resetting it and only then
 * activates the scene.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactHandler.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneFiles.h"

using namespace engine;

namespace {

constexpr double kFrame = 0.02;  // one fixed step a frame
constexpr float kUnit = Physics::kCanvasPerUnit;

// Shared by the journals of a test, so both sides of a contact land in one list. SetUp empties it.
std::vector<std::string> notices;

// Writes each contact notice with the time it came, as "ball: collision enter Ground Floor".
class ContactJournal : public Component, public ContactHandler {
public:
    double firstCollision = -1;

    void OnTriggerEnter(const Contact2D& contact) override { Write("trigger enter", contact); }
    void OnTriggerExit(const Contact2D& contact) override { Write("trigger exit", contact); }
    void OnCollisionEnter(const Contact2D& contact) override {
        // Negative means no collision yet. Only the first is kept, so a later bounce cannot move
        // the landing time.
        if (firstCollision < 0) firstCollision = Time::Now();
        Write("collision enter", contact);
    }
    void OnCollisionExit(const Contact2D& contact) override { Write("collision exit", contact); }

private:
    void Write(const std::string& what, const Contact2D& contact) {
        // The contact's object is null once the other side has been destroyed; a dash then stands
        // for its name, while the tag is still there.
        notices.push_back(GetObject().Name() + ": " + what + " " + (contact.object ? contact.object->Name() : "-") +
                          " " + contact.tag);
    }
};

class PhysicsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        Physics::Reset();
        Physics::Install();
        // A round 10 downwards keeps the expected times and distances easy to work out by hand.
        Physics::SetGravity({0, -10});
        notices.clear();
        scene.Activate();
    }
    void TearDown() override {
        // The scene is a member and so is destroyed only after TearDown; unloading here takes its
        // objects down before the engine is reset.
        scene.Unload();
        Engine::Reset();
    }

    void Run(double seconds) {
        // Rounded, because a quotient such as 0.3 / 0.02 can come out just under 15, and cutting
        // it off would lose a frame.
        for (int frame = 0; frame < std::lround(seconds / kFrame); ++frame) Engine::Frame(kFrame);
    }

    // A static floor whose top is at y = 0.5 world units.
    Object& AddFloor() {
        Object& floor = scene.Root().AddChild("Ground");
        floor.SetTag("Floor");
        // The box is centred on the object and one unit high, hence the top at 0.5. With no
        // Rigidbody2D it stays where it is.
        floor.Add<BoxCollider2D>().SetSize({20 * kUnit, kUnit});
        return floor;
    }

    // A dynamic ball of radius 0.5 world units.
    Object& AddBall(glm::vec2 worldPosition, const std::string& tag = "Ball") {
        Object& ball = scene.Root().AddChild("ball");
        ball.SetTag(tag);
        ball.SetPosition(worldPosition * kUnit);
        ball.Add<ContactJournal>();
        ball.Add<Rigidbody2D>();
        ball.Add<CircleCollider2D>().SetRadius(kUnit / 2);
        return ball;
    }

    Scene scene{"Physics"};
};

TEST_F(PhysicsTest, FallingBallLandsOnStaticBoxOnTime) {
    AddFloor().Add<ContactJournal>();
    Object& ball = AddBall({0, 6});  // 5 units above the floor: lands after sqrt(2 * 5 / 10) = 1 s
    Run(3);
    // The centre falls from 6 to 1, where the radius of 0.5 meets the floor's top. Two frames of
    // slack allow for motion in fixed steps.
    EXPECT_NEAR(ball.Get<ContactJournal>()->firstCollision, 1.0, 2 * kFrame);
    EXPECT_NEAR(ball.WorldPosition().y, kUnit, 1.0f);  // resting on the floor
    EXPECT_NEAR(ball.WorldPosition().x, 0, 0.01f);
    // Either side may be told first, so the pair is sorted. Capitals sort before small letters,
    // which puts Ground ahead of ball.
    std::sort(notices.begin(), notices.end());
    EXPECT_EQ(notices,
              (std::vector<std::string>{"Ground: collision enter ball Ball", "ball: collision enter Ground Floor"}));
}

TEST_F(PhysicsTest, TriggerLetsBodiesThroughAndReportsEnterAndExitWithTags) {
    // The floor's top is now at -9.5. In 1.5 s the ball falls about 11.4 units from 3, so its
    // underside stays above that and the floor adds no notices.
    AddFloor().SetPosition({0, -10 * kUnit});
    Object& glass = scene.Root().AddChild("Glass");
    glass.SetTag("Cup");
    glass.Add<ContactJournal>();
    auto& zone = glass.Add<BoxCollider2D>();
    zone.SetTrigger(true);
    zone.SetSize({2 * kUnit, kUnit});
    Object& ball = AddBall({0, 3}, "Sugar");
    Run(1.5);
    EXPECT_LT(ball.WorldPosition().y, -3 * kUnit);  // fell through the glass
    // Sorting each pair by itself leaves the order within a pair open but still demands that both
    // enters come before both exits.
    std::sort(notices.begin(), notices.begin() + 2);
    std::sort(notices.begin() + 2, notices.end());
    EXPECT_EQ(notices, (std::vector<std::string>{"Glass: trigger enter ball Sugar", "ball: trigger enter Glass Cup",
                                                 "Glass: trigger exit ball Sugar", "ball: trigger exit Glass Cup"}));
}

TEST_F(PhysicsTest, KinematicBodyIgnoresGravityAndFollowsItsTransform) {
    Object& ball = AddBall({0, 0});
    auto& body = *ball.Get<Rigidbody2D>();
    body.SetKinematic(true);
    body.SetVelocity({1, 0});
    Run(1);
    // One unit per second for one second moves it one unit, and y stays at 0 although gravity is
    // on.
    EXPECT_NEAR(ball.WorldPosition().x, kUnit, 1.0f);
    EXPECT_FLOAT_EQ(ball.WorldPosition().y, 0);

    // Without this the old velocity would carry the body on past the place the transform is set
    // to.
    body.SetVelocity({0, 0});
    ball.SetPosition({5 * kUnit, 2 * kUnit});
    Run(kFrame);
    EXPECT_NEAR(body.Position().x, 5, 1e-4f);
    EXPECT_NEAR(body.Position().y, 2, 1e-4f);
}

TEST_F(PhysicsTest, PointQueryFindsTheColliderUnderAWorldPoint) {
    Object& ball = AddBall({2, 0});
    // Kinematic, so that the ball does not fall while a later step runs.
    ball.Get<Rigidbody2D>()->SetKinematic(true);
    auto* circle = ball.Get<CircleCollider2D>();
    // The circle spans 1.5 to 2.5 along x, so 2.4 is inside and 2.6 outside.
    EXPECT_EQ(Physics::OverlapPoint({2.4f, 0}), circle);
    EXPECT_EQ(Physics::OverlapPoint({2.6f, 0}), nullptr);

    circle->SetRadius(kUnit);  // grows in place, as a grab area does
    // A radius of 1 reaches x = 3, and the offset below moves the reach to 4. Both changes must be
    // visible to queries without a step.
    EXPECT_EQ(Physics::OverlapPoint({2.9f, 0}), circle);
    circle->SetOffset({kUnit, 0});
    EXPECT_EQ(Physics::OverlapPoint({3.9f, 0}), circle);

    ball.SetPosition({-2 * kUnit, 0});  // moving the transform moves the body at the next step
    Run(kFrame);
    // The body is now at -2 and the offset of 1 still applies, which puts the circle's centre at
    // -1.
    EXPECT_EQ(Physics::OverlapPoint({-1, 0}), circle);
    EXPECT_EQ(Physics::OverlapPoint({2.9f, 0}), nullptr);

    ball.SetActive(false);
    EXPECT_EQ(Physics::OverlapPoint({-1, 0}), nullptr);
}

TEST_F(PhysicsTest, NoStepsAtTimeScaleZero) {
    Object& ball = AddBall({0, 5});
    Time::SetScale(0);
    Run(1);
    EXPECT_FLOAT_EQ(ball.WorldPosition().y, 5 * kUnit);
    Time::SetScale(1);
    Run(0.5);
    EXPECT_LT(ball.WorldPosition().y, 5 * kUnit - 100);
}

TEST_F(PhysicsTest, ForcesImpulsesAndMassFromTheBody) {
    // No gravity, so that any motion comes from the impulse and the torque.
    Physics::SetGravity({0, 0});
    Object& ball = AddBall({0, 0});
    auto& body = *ball.Get<Rigidbody2D>();
    body.SetMass(2);
    EXPECT_FLOAT_EQ(body.Mass(), 2);
    body.AddImpulse({4, 0});  // 4 / 2 = 2 units per second at once
    EXPECT_NEAR(body.Velocity().x, 2, 1e-5f);
    body.AddTorque(6);
    // Unlike the impulse, torque needs a step before it shows as spin.
    Run(kFrame);
    EXPECT_GT(body.AngularVelocity(), 0);
    EXPECT_NE(ball.GetTransform().rotation.z, 0);
    body.SetFreezeRotation(true);
    // Freezing has to hold the angle reached so far, even though the body was spinning when it was
    // set.
    const float turned = ball.GetTransform().rotation.z;
    Run(0.2);
    EXPECT_FLOAT_EQ(ball.GetTransform().rotation.z, turned);
}

TEST_F(PhysicsTest, DestroyedColliderEndsItsContactsWithoutDanglingNotices) {
    AddFloor().Add<ContactJournal>();
    // Only 0.1 units above its resting height, so it lands after about 0.14 s and has touched down
    // well within the 0.3 s run.
    Object& ball = AddBall({0, 1.1f});
    Run(0.3);
    // Both sides have reported the landing. Stopping here on a mismatch also keeps back() from
    // being called on an empty list.
    ASSERT_EQ(notices.size(), 2u);
    Destroy(ball);
    Run(0.1);
    // The ball is gone by then, so only its tag is left to tell.
    EXPECT_EQ(notices.back(), "Ground: collision exit - Ball");
    // Just one exit is added: the ball's own journal went with it.
    EXPECT_EQ(notices.size(), 3u);
}

TEST_F(PhysicsTest, SceneFilesDescribeBodiesAndAThrownBodyFallsByItsGravityScale) {
    Object& sugar = SceneFiles::Build(ParseXml(R"(<Object name="Sugar" tag="Sugar" pos="0 540">
  <Rigidbody2D bodyType="kinematic" gravityScale="1.5" freezeRotation="true"/>
  <CircleCollider2D radius="54" offset="0 0" isTrigger="false"/>
</Object>)",
                                               "Prefabs/Sugar.xml"),
                                      scene.Root());
    auto& body = *sugar.Get<Rigidbody2D>();
    Run(1);
    EXPECT_FLOAT_EQ(sugar.WorldPosition().y, 540);  // waiting on the arm
    body.SetKinematic(false);                       // thrown
    body.SetVelocity({2, 0});
    Run(1);
    EXPECT_NEAR(sugar.WorldPosition().x, 2 * kUnit, 1.0f);
    // The fall is 0.5 * 1.5 * 10 = 7.5 units. The slack of 0.3 units is the distance covered in
    // one step at the final speed of 15.
    EXPECT_NEAR(sugar.WorldPosition().y, 540 - 0.5f * 1.5f * 10 * kUnit, 0.02f * 1.5f * 10 * kUnit);

    // An unknown body type must be refused as a load error, not replaced by a default.
    EXPECT_THROW(SceneFiles::Build(ParseXml("<Object><Rigidbody2D bodyType='floating'/></Object>", "Prefabs/Bad.xml"),
                                   scene.Root()),
                 LoadError);
}

}  // namespace
