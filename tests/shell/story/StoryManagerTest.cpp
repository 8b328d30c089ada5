/*
 * Plays a story made of segments below a cover image and follows it by the cover's alpha, the
 * active segment and the loaded scene. Build wakes the story only when segments, cover and skip
 * button exist, so the manager finds them as it starts. Segments then run by themselves, but
 * leaving for the main menu needs StartTheGame, which the skip button also leads to.
 */
#include "shell/story/StoryManager.h"

#include "../SavedGameFixture.h"
#include "engine/animation/Timeline.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "shell/story/StoryButtons.h"
#include "shell/story/StorySegment.h"

using namespace shell;

namespace {

// A story of two segments of 3 s each under a cover, with a skip button, built as a scene loads it.
class StoryManagerTest : public shell::testing::SavedGameTest {
protected:
    void Build(int segmentCount) {
        story = &Root().AddChild("Story");
        story->SetActive(false);
        manager = &story->Add<StoryManager>();
        for (int i = 0; i < segmentCount; ++i) {
            auto& segment = story->AddChild(fmt::format("Segment{}", i));
            auto& timeline = segment.Add<engine::Timeline>();
            timeline.playOnEnable = true;
            // Kept in the order the children are added, which is the order in which the story
            // shows them. The pointers belong to the scene objects, not to this list.
            segments.push_back(&segment.Add<StorySegment>());
        }
        auto& cover = story->AddChild("Cover");
        fade = &cover.Add<engine::Image>();
        manager->fadeImage = fade;
        skip = &story->AddChild("Skip");
        button = &skip->Add<engine::Button>();
        skip->Add<SkipButtonHandler>();
        story->SetActive(true);
    }

    engine::Object* story = nullptr;
    StoryManager* manager = nullptr;
    std::vector<StorySegment*> segments;
    engine::Image* fade = nullptr;
    engine::Object* skip = nullptr;
    engine::Button* button = nullptr;
};

TEST_F(StoryManagerTest, SegmentsComeOneAtATimeUnderTheFadingCover) {
    Build(2);
    EXPECT_EQ(manager->TotalStoryNumber(), 2);
    Frame();
    EXPECT_TRUE(segments[0]->GetObject().ActiveSelf());
    EXPECT_FALSE(segments[1]->GetObject().ActiveSelf());
    Seconds(0.5);
    // The cover opens from alpha 1 to 0 over one second, so half a second leaves about 0.5.
    EXPECT_NEAR(fade->color.a, 0.5f, 0.05f);
    // Empty timelines last no time: the cover closes again at once and the next segment comes.
    Seconds(1.6);
    // About 2.1 s have passed: one second to open and one to close, so the second segment has just
    // begun.
    EXPECT_FALSE(segments[0]->GetObject().ActiveSelf());
    EXPECT_TRUE(segments[1]->GetObject().ActiveSelf());
    Seconds(2.5);
    EXPECT_FALSE(segments[1]->GetObject().ActiveSelf());
    // The index runs one past the last segment, 0 to 2 for two segments, which marks the story as
    // played out.
    EXPECT_EQ(manager->CurrentStoryIndex(), 2);
    EXPECT_FLOAT_EQ(fade->color.a, 1);
    // Nothing moves on by itself after the last segment.
    Seconds(3);
    EXPECT_EQ(ActiveScene(), "Test");
}

TEST_F(StoryManagerTest, SkippingHidesTheButtonCoversTheScreenAndLoadsTheMainMenuOnce) {
    Build(2);
    Seconds(0.5);
    button->Press();
    EXPECT_FALSE(skip->ActiveSelf());
    // Asks a second time while the skip is under way; the change of scene must still come about
    // one second after the press.
    manager->StartTheGame();
    Seconds(0.5);
    EXPECT_GT(fade->color.a, 0.6f);
    EXPECT_EQ(ActiveScene(), "Test");
    Seconds(0.6);
    EXPECT_EQ(ActiveScene(), "MainMenu");
}

TEST_F(StoryManagerTest, AStoryWithoutSegmentsWaitsCoveredForItsWayOn) {
    Build(0);
    Seconds(2);
    EXPECT_EQ(ActiveScene(), "Test");
    // With no segments nothing else would start the change, so the scene stays until this call and
    // loads within 1.1 s.
    manager->StartTheGame();
    Seconds(1.1);
    EXPECT_EQ(ActiveScene(), "MainMenu");
}

}  // namespace
