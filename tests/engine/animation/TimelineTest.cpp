/*
 * Plays timed clips on scene objects and compares values, calls and errors with what the clip text
 * implies. Clip files are written to a temporary asset folder, objects are built from XML strings,
 * and the scene is activated before frames are run. Frames last 1/60 s, so an expected value is
 * the frame count over the clip's length. Arguments of called sounds collect in the journal, which
 * shows both their number and their order.
 */
#include <filesystem>
#include <fstream>

#include "AnimationFixture.h"
#include "engine/animation/Timeline.h"
#include "engine/assets/Assets.h"
#include "engine/scene/SceneFiles.h"
#include "engine/text/Text.h"

using namespace engine;
using namespace engine::animation_test;

namespace {

class TimelineTest : public AnimationTest {
protected:
    void SetUp() override {
        AnimationTest::SetUp();
        // The process id keeps test processes running side by side out of each other's files.
        // Tests within one process share the path, so TearDown removes the folder each time.
        root = std::filesystem::temp_directory_path() / ("timeline-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root / "Animations");
        Assets::SetRoot(root.string());
        // The clip lasts 30 frames and turns 3 degrees in each. Its calls sit on the very first
        // and last instant, where a player could most easily drop or repeat them.
        Write("Animations/Open.xml", R"(<Clip length="0.5">
  <Track property="rotation"><Key t="0" v="0"/><Key t="0.5" v="90"/></Track>
  <Call t="0" call="Bell.Sound" arg="creak"/>
  <Call t="0.5" call="Bell.Sound" arg="bang"/>
</Clip>)");
        Write("Animations/Glow.xml",
              R"(<Clip length="1"><Track property="alpha"><Key t="0" v="0"/><Key t="1" v="1"/></Track></Clip>)");
    }
    void TearDown() override {
        AnimationTest::TearDown();
        std::filesystem::remove_all(root);
    }
    void Write(const std::string& path, const std::string& text) { std::ofstream(root / path) << text; }
    // The path only labels the XML for error messages; the last test looks for it there.
    Object& Build(const char* xml) { return SceneFiles::Build(ParseXml(xml, "Scenes/Hall.xml"), scene->Root()); }

    std::filesystem::path root;
};

TEST_F(TimelineTest, PlaysASequenceOfTracksAndFinishesOnce) {
    Object& hall = Build(R"(<Object name="Hall">
  <Timeline playOnEnable="true"><track clip="Animations/Open" path="Door" start="0.5"/></Timeline>
  <Object name="Door"><Bell/></Object>
</Object>)");
    auto& timeline = *hall.Get<Timeline>();
    int finished = 0;
    // Activation starts this timeline, so the listener has to be in place before it.
    timeline.onFinished.AddListener([&] { ++finished; });
    scene->Activate();
    EXPECT_FLOAT_EQ(timeline.Duration(), 1.0f);
    // 29 frames are 0.483 s, just short of the track's start at 0.5 s, so not even the call at
    // clip time 0 may have come.
    Frames(29);
    EXPECT_TRUE(journal.empty());
    // 45 frames in all are 0.75 s, which is 0.25 s into the clip: half of 90 degrees.
    Frames(16);
    EXPECT_EQ(journal, (std::vector<std::string>{"creak"}));
    EXPECT_NEAR(hall.Find("Door")->GetTransform().rotation.z, 45, 0.01f);
    Frames(15);
    EXPECT_EQ(journal, (std::vector<std::string>{"creak", "bang"}));
    EXPECT_EQ(hall.Find("Door")->GetTransform().rotation.z, 90);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(timeline.IsPlaying());
    Frames(30);
    EXPECT_EQ(finished, 1);
}

TEST_F(TimelineTest, LoopsAndJumpsInTime) {
    Object& door = Build(R"(<Object name="Door"><Bell/><Timeline clip="Animations/Open" wrap="loop"/></Object>)");
    scene->Activate();
    auto& timeline = *door.Get<Timeline>();
    timeline.Play();
    Frames(75);  // two and a half rounds
    // 1.25 s covers rounds starting at 0, 0.5 and 1.0 s; the third has not reached its end, so its
    // bang is absent.
    EXPECT_EQ(journal, (std::vector<std::string>{"creak", "bang", "creak", "bang", "creak"}));
    EXPECT_TRUE(timeline.IsPlaying());
    // A jump applies its values at once, without a frame: 0.1 / 0.5 * 90 = 18.
    timeline.SetTime(0.1f);
    EXPECT_NEAR(door.GetTransform().rotation.z, 18, 0.01f);
    timeline.Stop();
    EXPECT_EQ(timeline.Time(), 0);
}

TEST_F(TimelineTest, ClipsStepTextsAndBlendDescribedNumbersOfComponents) {
    Write("Animations/Count.xml", R"(<Clip length="1">
  <Track path="Label" property="text"><Key t="0" v="3"/><Key t="0.5" v="2"/><Key t="1" v="GO!"/></Track>
  <Track path="Label" property="Text.fontSize"><Key t="0" v="40"/><Key t="1" v="80"/></Track>
  <Track path="Label" property="color"><Key t="0" v="#ff0000"/><Key t="1" v="#0000ff"/></Track>
</Clip>)");
    Object& board = Build(
        R"(<Object name="Board"><Timeline clip="Animations/Count"/><Object name="Label"><Text/></Object></Object>)");
    scene->Activate();
    auto& label = *board.Find("Label")->Get<Text>();
    auto& timeline = *board.Get<Timeline>();
    timeline.Play();
    // Play already applies the values of time 0, before any frame runs.
    EXPECT_EQ(label.text, "3");
    // At 0.25 s the size is 40 + 0.25 * 40 = 50 and red has gone from 1 to 0.75, while the text
    // holds its key until 0.5 s.
    Frames(15);
    EXPECT_EQ(label.text, "3");
    EXPECT_NEAR(label.fontSize, 50, 0.01f);
    EXPECT_NEAR(label.color.r, 0.75f, 0.01f);
    label.text = "paused?";  // stepped values are set only when their key changes
    Frames(1);
    EXPECT_EQ(label.text, "paused?");
    // 31 frames pass the key at 0.5 s, so the text is written again and replaces the one set by
    // hand.
    Frames(15);
    EXPECT_EQ(label.text, "2");
    Frames(30);
    EXPECT_EQ(label.text, "GO!");
    EXPECT_EQ(label.fontSize, 80);
}

TEST_F(TimelineTest, ScenesNameAnimationAssetsAndTheirErrors) {
    Write("Animations/Door.xml",
          R"(<Controller><Layer><State name="shut"/><State name="open" clip="Animations/Open"/></Layer></Controller>)");
    Object& door = Build(R"(<Object name="Door"><Bell/><Animator controller="Animations/Door"/></Object>)");
    scene->Activate();
    door.Get<Animator>()->Play("open");
    Frames(30);
    EXPECT_EQ(door.GetTransform().rotation.z, 90);

    Write("Animations/Broken.xml",
          "<Controller>\n<Layer><State name=\"a\" clip=\"Animations/Missing\"/></Layer>\n</Controller>");
    try {
        Build("<Object name=\"Other\">\n<Animator controller=\"Animations/Broken\"/></Object>");
        ADD_FAILURE() << "loaded";
    } catch (const LoadError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("Scenes/Hall.xml:2"), std::string::npos) << message;
        EXPECT_NE(message.find("Broken.xml:2"), std::string::npos) << message;
        EXPECT_NE(message.find("Animations/Missing"), std::string::npos) << message;
    }
}

}  // namespace
