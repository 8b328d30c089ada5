/*
 * Drives a ScrollView with swipes, taps and direct calls and checks how its content moves, which
 * items a pointer can reach and when a button inside still clicks. Y is the measure of scrolling:
 * 0 shows the top of the list, and 1400, the content's 2000 less the view's 600, shows the bottom.
 * Coasting and springing back advance with frames of 1/60 second, so the tests count frames to
 * measure time.
 */
#include <cmath>

#include "UiFixture.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"

using namespace engine;
using namespace engine::testing;

namespace {

// A 400x600 view onto a column 2000 tall, its top at the view's top, with a button near the top.
class ScrollViewTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Box(*canvas, "Behind", {0, -500}, {100, 100});
        Object& view = Box(*canvas, "List", {0, 0}, {400, 600});
        content = &view.AddChild("Content");
        Transform& transform = content->Edit();
        // Stretched along the view's top edge with the pivot at its own top, so position y is 0
        // when the two tops meet and grows as the list scrolls down.
        transform.anchorMin = {0, 1};
        transform.anchorMax = {1, 1};
        transform.pivot = {0.5f, 1};
        transform.size = {0, 2000};
        scroll = &view.Add<ScrollView>();
        scroll->content = content;
        scroll->horizontal = false;
        scroll->onValueChanged.AddListener([this](glm::vec2 position) { positions.push_back(position); });
        // The content's centre is at 300 - 1000 = -700 in the view, so a child at 900 lands at 200
        // and one at 200 lands at -500.
        button = &Box(*content, "Item", {0, 900}, {300, 110}).Add<Button>();  // at y 200 in the view
        button->onClick.AddListener([this] { ++clicks; });
        Box(*content, "Below", {0, 200}, {300, 110});  // at y -500: outside the view, over Behind
        Frame();
    }
    float Y() const { return content->GetTransform().position.y; }

    Object* content = nullptr;
    ScrollView* scroll = nullptr;
    Button* button = nullptr;
    int clicks = 0;
    std::vector<glm::vec2> positions;
};

TEST_F(ScrollViewTest, ReleasedContentCoastsAndSlowsByTheDecelerationRatePerSecond) {
    Time::SetScale(0);  // lists scroll in a paused game too
    Swipe({0, -200}, {0, 100}, 10);
    const float released = Y();
    const float speed = scroll->Velocity().y;
    EXPECT_GT(released, 290);
    EXPECT_GT(speed, 1000);
    float last = released;
    for (int i = 0; i < 60; ++i) {
        Frame();
        EXPECT_GT(Y(), last);
        last = Y();
    }
    // Sixty frames make one second, after which 0.135 of the release speed must be left.
    EXPECT_NEAR(scroll->Velocity().y / speed, 0.135f, 1e-3f);
    Frame(600);
    // Exactly zero: decay by a factor alone would only come near it, so slow coasting has to be
    // cut off.
    EXPECT_EQ(scroll->Velocity().y, 0);
    EXPECT_LT(Y(), 1400);  // still within the content
}

TEST_F(ScrollViewTest, PressOnAnItemStopsCoasting) {
    Swipe({0, -250}, {0, -200}, 2);
    ASSERT_GT(scroll->Velocity().y, 200);
    const glm::vec2 item = button->GetObject().WorldPosition();
    ASSERT_LT(item.y, 300);  // still in view
    Down(item);
    // The press lands on a button, yet the view must stop at once, and the release must still
    // count as a click.
    EXPECT_EQ(scroll->Velocity(), glm::vec2(0));
    const float held = Y();
    Frame(10);
    EXPECT_EQ(Y(), held);
    Up(item);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollViewTest, PulledPastTheEndItStretchesThenSpringsBack) {
    Swipe({0, 0}, {0, -300}, 6);
    const float pulled = Y();
    EXPECT_LT(pulled, -50);
    EXPECT_GT(pulled, -300);  // the content lags the finger
    float last = pulled;
    for (int i = 0; i < 60; ++i) {
        Frame();
        // The way back may neither reverse nor overshoot the top at 0.
        EXPECT_GE(Y(), last);
        EXPECT_LE(Y(), 0);
        last = Y();
    }
    EXPECT_NEAR(Y(), 0, 0.5f);
    Frame(30);
    EXPECT_EQ(scroll->Velocity(), glm::vec2(0));
}

TEST_F(ScrollViewTest, ButtonsInsideClickWhenTappedAndScrollWhenDragged) {
    Tap({0, 200});
    EXPECT_EQ(clicks, 1);
    // The button travels with the finger, so the release is still over it; the drag alone keeps
    // the click from counting.
    Swipe({0, 200}, {0, 260}, 3);
    EXPECT_EQ(clicks, 1);
    EXPECT_GT(Y(), 55);
    EXPECT_EQ(button->CurrentState(), Selectable::State::Normal);
}

TEST_F(ScrollViewTest, ContentOutsideTheViewMissesPointers) {
    EXPECT_EQ(Input::Hit({0, -500})->GetObject().Name(), "Behind");
    // Scrolling by 400 lifts Below from -500 to -100, inside the view, whose lower edge is at
    // -300.
    content->SetPosition({0, 400});
    Frame();
    EXPECT_EQ(Input::Hit({0, -100})->GetObject().Name(), "Below");
}

TEST_F(ScrollViewTest, NormalizedPositionRunsFromBottomToTop) {
    EXPECT_EQ(scroll->NormalizedPosition(), glm::vec2(0, 1));
    scroll->SetVerticalPosition(0);
    EXPECT_FLOAT_EQ(Y(), 1400);
    // 1 is the top and 0 the bottom, so 0.25 gives (1 - 0.25) * 1400 = 1050.
    scroll->SetVerticalPosition(0.25f);
    EXPECT_FLOAT_EQ(Y(), 1050);
    ASSERT_FALSE(positions.empty());
    EXPECT_FLOAT_EQ(positions.back().y, 0.25f);
    Frame(10);
    EXPECT_FLOAT_EQ(Y(), 1050);  // it stays where it was put
}

}  // namespace
