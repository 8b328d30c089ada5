/*
 * Steps particle systems through frames of 1/60 s and checks how many particles live and where,
 * how large and in what colour they are drawn. Make puts an emitter with a fixed seed on a new
 * object, so random ranges give the same outcome in each run. The tests finish their settings
 * before they activate the scene, then read counts from the system or positions from the DrawList
 * that Populate fills. The last test builds its systems from scene XML instead.
 */
#include "AnimationFixture.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneFiles.h"

using namespace engine;
using namespace engine::animation_test;

namespace {

class ParticleSystemTest : public AnimationTest {
protected:
    ParticleSystem& Make(const std::function<void(ParticleSystem&)>& setUp) {
        Object& object = scene->Root().AddChild("Sparks");
        auto& system = object.Add<ParticleSystem>();
        system.randomSeed = 7;
        // The caller's settings come after the seed and before the scene is activated, so the
        // system starts with all of them.
        setUp(system);
        return system;
    }
};

TEST_F(ParticleSystemTest, CountsFollowRateBurstsLifetimeAndDuration) {
    auto& system = Make([](ParticleSystem& s) {
        s.looping = false;
        s.duration = 2;
        s.rateOverTime = 10;
        s.burst = {{0, 3}, {0.5f, 5}, {2.5f, 100}};  // the last lies beyond the duration
        s.startLifetime = {1, 1};
    });
    scene->Activate();
    struct Mark {
        int frame;
        size_t alive;
    };
    // At frame 60 the rate has given ten and the second burst its five, while the first three have
    // reached the end of their 1 s. At 150, half a second after emission ended, only the five born
    // after 1.5 s are left.
    const Mark marks[] = {
        {1, 3},                         // the burst at the start
        {6, 4},                         // one every 0.1 s
        {30, 3 + 5 + 5}, {60, 5 + 10},  // the first burst is gone after its second
        {90, 10},        {120, 10},     // emission ends at 2 s
        {150, 5},        {180, 0},
    };
    int frame = 0;
    for (const auto& mark : marks) {
        // The frame count carries over, so each mark runs only the frames since the one before.
        for (; frame < mark.frame; ++frame) Engine::Frame(kFrame);
        EXPECT_EQ(system.ParticleCount(), mark.alive) << "frame " << mark.frame;
    }
    // Without looping the system ends by itself, once emission is over and the last particle has
    // gone.
    EXPECT_FALSE(system.IsAlive());
    EXPECT_FALSE(system.IsPlaying());
}

TEST_F(ParticleSystemTest, LoopsBurstEveryRoundAndRespectsTheCap) {
    auto& system = Make([](ParticleSystem& s) {
        s.duration = 0.5f;
        s.rateOverTime = 0;
        s.burst = {{0, 4}};
        s.startLifetime = {10, 10};
        s.maxParticles = 10;
    });
    scene->Activate();
    // Three bursts of 4 would make 12, and none has died within its 10 s, so the cap cuts the last
    // burst to 2.
    Frames(61);  // rounds begin at 0, 0.5 and 1 s
    EXPECT_EQ(system.ParticleCount(), 10u);
}

TEST_F(ParticleSystemTest, OneSeedGivesOneEffect) {
    auto setUp = [](ParticleSystem& s) {
        s.rateOverTime = 60;
        s.startSpeed = {50, 300};
        s.startLifetime = {0.5f, 2};
        s.shape = EmitterShape::Circle;
        s.radius = 40;
        s.gravity = 200;
    };
    auto& first = Make(setUp);
    auto& second = Make(setUp);
    auto& other = Make(setUp);
    // Changed before the scene starts, so the other seed counts from the first particle on.
    other.randomSeed = 8;
    scene->Activate();
    Frames(90);
    DrawList a, b, c;
    first.Populate(a, 1);
    second.Populate(b, 1);
    other.Populate(c, 1);
    // With no vertices the loop below would compare nothing, and front() needs at least one.
    ASSERT_FALSE(a.Vertices().empty());
    ASSERT_EQ(a.Vertices().size(), b.Vertices().size());
    for (size_t i = 0; i < a.Vertices().size(); ++i) EXPECT_EQ(a.Vertices()[i].position, b.Vertices()[i].position);
    // Two seeds may give the same count by chance, so the effects pass for equal only if the first
    // position agrees as well.
    EXPECT_FALSE(c.Vertices().size() == a.Vertices().size() &&
                 c.Vertices().front().position == a.Vertices().front().position);
}

TEST_F(ParticleSystemTest, PauseFreezesStopClearsAndScaledTimeStandsStill) {
    auto& system = Make([](ParticleSystem& s) {
        s.startSpeed = {100, 100};
        s.shape = EmitterShape::Cone;
        // A cone with no angle leaves a single direction, so the height can be worked out exactly.
        s.angle = 0;
        s.rateOverTime = 0;
        s.burst = {{0, 1}};
        s.startLifetime = {5, 5};
        s.looping = false;
        s.duration = 5;
    });
    scene->Activate();
    auto tip = [&] {
        DrawList list;
        system.Populate(list, 1);
        return list.Vertices().at(0).position.y;  // the dot's centre
    };
    Frames(30);
    EXPECT_NEAR(tip(), 50, 0.1f);  // straight up at 100 a second for 0.5 s
    system.Pause();
    Frames(30);
    EXPECT_NEAR(tip(), 50, 0.1f);
    EXPECT_TRUE(system.IsPaused());
    // Play after Pause carries on: the dot stays at 50 and the burst is not given again, as the
    // count of one further down shows.
    system.Play();
    Time::SetScale(0);
    Frames(30);
    EXPECT_NEAR(tip(), 50, 0.1f);
    // The zero scale no longer matters, and 30 frames add another 0.5 s at 100 a second.
    system.unscaledTime = true;
    Frames(30);
    EXPECT_NEAR(tip(), 100, 0.1f);

    system.Stop();
    Frames(1);
    EXPECT_EQ(system.ParticleCount(), 1u);  // stopping leaves the living ones to finish
    EXPECT_FALSE(system.IsPlaying());
    EXPECT_TRUE(system.IsAlive());
    // The argument removes the living particles as well, without waiting for a frame.
    system.Stop(true);
    EXPECT_FALSE(system.IsAlive());
}

TEST_F(ParticleSystemTest, WorldSpaceParticlesStayBehindAMovingEmitter) {
    auto setUp = [](ParticleSystem& s) {
        // With no speed of its own, a particle can only be shifted by its emitter.
        s.startSpeed = {0, 0};
        s.rateOverTime = 0;
        s.burst = {{0, 1}};
        s.startLifetime = {5, 5};
    };
    auto& local = Make(setUp);
    auto& world = Make(setUp);
    world.simulationSpace = SimulationSpace::World;
    scene->Activate();
    // Lets both bursts be born at the origin before the objects move.
    Frames(2);
    local.GetObject().SetPosition({300, 0});
    world.GetObject().SetPosition({300, 0});
    DrawList a, b;
    local.Populate(a, 1);
    world.Populate(b, 1);
    // No frame has run since the move. The local particle is drawn relative to its object and goes
    // along, while the world one stays where it was born.
    EXPECT_EQ(a.Vertices().at(0).position, glm::vec2(300, 0));
    EXPECT_EQ(b.Vertices().at(0).position, glm::vec2(0, 0));
}

TEST_F(ParticleSystemTest, SizeAndColourOverLifetime) {
    auto& system = Make([](ParticleSystem& s) {
        s.startSpeed = {0, 0};
        s.startSize = {40, 40};
        s.rateOverTime = 0;
        s.burst = {{0, 1}};
        s.startLifetime = {1, 1};
        ReadContext context;
        ParseScalar(s.sizeOverLifetime, "0 1, 1 0", context);
        ParseScalar(s.colorOverLifetime, "0 #ff0000, 1 #0000ff00", context);
        s.sprite = {"fx/spark"};
    });
    scene->Activate();
    // Half of the 1 s lifetime, so each curve is read at its middle: the size falls from 40 to 20,
    // red and blue meet at 128, and so does the alpha.
    Frames(30);
    DrawList list;
    system.Populate(list, 1);
    // A sprite is drawn as a quad around the particle, so the first vertex is a corner and not the
    // centre.
    ASSERT_EQ(list.Vertices().size(), 4u);
    const auto& corner = list.Vertices()[0];
    EXPECT_NEAR(glm::length(corner.position), 10 * std::sqrt(2.0f), 0.2f);  // half of 40 is 20 across
    EXPECT_NEAR(corner.color.r, 128, 2);
    EXPECT_NEAR(corner.color.b, 128, 2);
    EXPECT_NEAR(corner.color.a, 128, 2);
}

TEST_F(ParticleSystemTest, ScenesDescribeEffectsAndBadValuesNameTheirLine) {
    Object& fx = SceneFiles::Build(ParseXml(R"(<Object name="Fx">
  <ParticleSystem rateOverTime="0" startSize="10 20" startColor="#fff #ffd27a" sizeOverLifetime="0 1, 1 0"
                  colorOverLifetime="0 #ffffff, 1 #ffffff00" shape="circle"><burst time="0" count="5"/></ParticleSystem>
</Object>)",
                                            "Prefabs/Fx.xml"),
                                   scene->Root());
    auto& system = *fx.Get<ParticleSystem>();
    EXPECT_EQ(system.startSize.min, 10);
    EXPECT_EQ(system.startSize.max, 20);
    EXPECT_EQ(system.colorOverLifetime.Evaluate(0.5f).a, 0.5f);
    EXPECT_EQ(system.sizeOverLifetime.Evaluate(0.25f), 0.75f);
    scene->Activate();
    Frames(1);
    // The rate is 0, so these five come from the nested burst element alone.
    EXPECT_EQ(system.ParticleCount(), 5u);

    // Refused in turn: three numbers for a range, a colour given by name, curve times that run
    // backwards, a colour key without a colour, and an unknown shape.
    const char* bad[] = {
        R"(<ParticleSystem startSize="1 2 3"/>)",
        R"(<ParticleSystem startColor="red"/>)",
        R"(<ParticleSystem sizeOverLifetime="1 0, 0 1"/>)",
        R"(<ParticleSystem colorOverLifetime="0 #fff, 1"/>)",
        R"(<ParticleSystem shape="star"/>)",
    };
    for (const char* element : bad) {
        SCOPED_TRACE(element);
        const std::string xml = std::string("<Object name=\"Bad\">\n") + element + "</Object>";
        // The inner catch checks the message and throws the error on, so that EXPECT_THROW still
        // sees it.
        EXPECT_THROW(
            try { SceneFiles::Build(ParseXml(xml, "Prefabs/Bad.xml"), scene->Root()); } catch (const LoadError& error) {
                EXPECT_NE(std::string(error.what()).find("Prefabs/Bad.xml:2"), std::string::npos) << error.what();
                throw;
            },
            LoadError);
    }
}

}  // namespace
