/*
 * Checks which objects Input finds under a pointer and which handlers it then calls, in what
 * order. The tests lay out boxes on canvases, run a frame, and then either ask Input::Hit and
 * Input::HitAll directly or play presses through the fixture's helpers. Recorders added by Record
 * append to one shared journal, so its order is the order of calls across objects and components.
 */
#include "UiFixture.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask.h"

using namespace engine;
using namespace engine::testing;

namespace {

// Writes every pointer event it receives, with its object's name.
class Recorder : public Component,
                 public PointerDownHandler,
                 public PointerUpHandler,
                 public ClickHandler,
                 public BeginDragHandler,
                 public DragHandler,
                 public EndDragHandler {
public:
    // Must be set before the first event arrives, because Note writes through it; Record does
    // this.
    std::vector<std::string>* journal = nullptr;
    // Takes the place of the object's name when not empty, so two recorders on one object can be
    // told apart.
    std::string label;
    // A copy of the latest event of any kind, for tests that check positions, deltas or the
    // pressed object.
    PointerEvent last;

    void OnPointerDown(const PointerEvent& event) override { Note("down", event); }
    void OnPointerUp(const PointerEvent& event) override { Note("up", event); }
    void OnClick(const PointerEvent& event) override { Note("click", event); }
    void OnBeginDrag(const PointerEvent& event) override { Note("begin", event); }
    void OnDrag(const PointerEvent& event) override { Note("drag", event); }
    void OnEndDrag(const PointerEvent& event) override { Note("end", event); }

private:
    void Note(const char* what, const PointerEvent& event) {
        last = event;
        journal->push_back(std::string(what) + " " + (label.empty() ? GetObject().Name() : label));
    }
};

class InputTest : public UiTest {
protected:
    Recorder& Record(Object& object, std::string label = {}) {
        auto& recorder = object.Add<Recorder>();
        recorder.journal = &journal;
        recorder.label = std::move(label);
        return recorder;
    }
    std::vector<std::string> journal;
};

// Keeps the order of the hits, so a comparison checks the stacking as well as the set of objects.
std::vector<std::string> Names(const std::vector<Object*>& objects) {
    std::vector<std::string> names;
    names.reserve(objects.size());
    for (Object* object : objects) names.push_back(object->Name());
    return names;
}

TEST_F(InputTest, TopmostGraphicTakesThePointerWhateverItsAlpha) {
    // Added after the fixture's canvas but with a lower order, so the sorting order and not the
    // order of creation must put it beneath.
    Object& lowCanvasLater = AddCanvas("Low", -1);
    Box(lowCanvasLater, "UnderAll", {0, 0}, {600, 600});
    Object& back = Box(*canvas, "Back", {0, 0}, {400, 400});
    Box(back, "Child", {0, 0}, {100, 100}).Get<HitArea>()->color.a = 0;
    Box(*canvas, "Front", {100, 0}, {100, 100});
    Box(*canvas, "Ghost", {0, 0}, {50, 50}).Get<HitArea>()->raycastTarget = false;
    Box(*canvas, "Hidden", {0, 0}, {50, 50}).SetActive(false);
    Object& top = AddCanvas("Top", 5);
    Box(top, "Badge", {-150, 0}, {50, 50});
    Frame();

    // Ghost and Hidden cover this point too but are left out, one for its raycastTarget and the
    // other for being inactive, while Child counts with alpha 0. Front spans x from 50 to 150, so
    // it shows up only at the second point.
    EXPECT_EQ(Names(Input::HitAll({0, 0})), (std::vector<std::string>{"Child", "Back", "UnderAll"}));
    EXPECT_EQ(Names(Input::HitAll({100, 0})), (std::vector<std::string>{"Front", "Back", "UnderAll"}));
    EXPECT_EQ(&Input::Hit({-150, 0})->GetObject(), top.Find("Badge"));
    // 250 is past Back's edge at 200 but within UnderAll's at 300; 900 is over no box at all.
    EXPECT_EQ(&Input::Hit({250, 0})->GetObject(), lowCanvasLater.Find("UnderAll"));
    EXPECT_EQ(Input::Hit({900, 0}), nullptr);
}

TEST_F(InputTest, LayersOrderTheCanvasesAndANestedCanvasMayTakeATurnOfItsOwn) {
    Object& effects = AddCanvas("Effects", -100);
    effects.Get<Canvas>()->sortingLayerName = "Foreground";
    Box(effects, "Trail", {0, 0}, {600, 600});
    Box(AddCanvas("Later", 100), "Default", {0, 0}, {700, 700});
    Object& window = Box(*canvas, "Window", {0, 0}, {400, 400});
    auto& own = window.Add<Canvas>();
    own.overrideSorting = true;
    own.sortingLayerName = "MenuLayer";
    Box(window, "Button", {0, 0}, {100, 100});
    Frame();
    // The menu layer over the foreground over every default canvas, whatever their orders; the
    // window's own canvas is met once, in its own turn.
    EXPECT_EQ(Names(Input::HitAll({0, 0})), (std::vector<std::string>{"Button", "Window", "Trail", "Default"}));
    // Without a turn of its own the window goes back into the fixture's canvas at order 0, below
    // Default at order 100. No frame runs in between, so HitAll must read the flag as it stands
    // now.
    own.overrideSorting = false;
    EXPECT_EQ(Names(Input::HitAll({0, 0})), (std::vector<std::string>{"Trail", "Default", "Button", "Window"}));
    own.overrideSorting = true;
    canvas->Add<CanvasGroup>().blocksRaycasts = false;  // still answers to the groups above it
    EXPECT_EQ(Names(Input::HitAll({0, 0})), (std::vector<std::string>{"Trail", "Default"}));
}

TEST_F(InputTest, GroupThatDoesNotBlockLetsPointersThrough) {
    Object& under = Box(*canvas, "Under", {0, 0}, {400, 400});
    Object& panel = Box(*canvas, "Panel", {0, 0}, {400, 400});
    Box(panel, "PanelButton", {0, 0}, {100, 100});
    auto& group = panel.Add<CanvasGroup>();
    Record(under);
    Frame();
    EXPECT_EQ(&Input::Hit({0, 0})->GetObject(), panel.Find("PanelButton"));

    group.blocksRaycasts = false;
    // The group covers PanelButton as well as Panel, so both let the press through to Under, which
    // fills the same square.
    Tap({0, 0});
    EXPECT_EQ(&Input::Hit({0, 0})->GetObject(), &under);
    EXPECT_EQ(journal, (std::vector<std::string>{"down Under", "up Under", "click Under"}));
}

TEST_F(InputTest, WhatMasksCutAwayMissesPointers) {
    Object& avatar = canvas->AddChild("Avatar");
    avatar.SetSize({200, 200});
    avatar.Add<Mask>();
    Box(avatar, "Face", {0, 0}, {200, 200});
    Object& slot = canvas->AddChild("Slot");
    slot.SetPosition({500, 0});
    slot.SetSize({100, 100});
    slot.Add<RectMask>();
    Box(slot, "Wide", {0, 0}, {400, 100});
    Frame();
    // The mask leaves a circle of radius 100. The point 0, 90 is inside it, while 90, 90 is about
    // 127 from the centre.
    EXPECT_EQ(Names(Input::HitAll({0, 90})), std::vector<std::string>{"Face"});
    EXPECT_TRUE(Input::HitAll({90, 90}).empty());  // in the square, outside the circle
    // Slot spans x from 450 to 550 and Wide from 300 to 700, so 540 is in both and 600 is on the
    // part of Wide that is cut away.
    EXPECT_EQ(Names(Input::HitAll({540, 0})), std::vector<std::string>{"Wide"});
    EXPECT_TRUE(Input::HitAll({600, 0}).empty());
}

TEST_F(InputTest, EventsGoToEveryHandlerOfTheNearestObjectThatHasOne) {
    Object& row = Box(*canvas, "Row", {0, 0}, {400, 200});
    Record(row, "first");
    Record(row, "second");
    Object& icon = Box(row, "Icon", {0, 0}, {50, 50});
    Object& own = Box(row, "Own", {150, 0}, {50, 50});
    Record(own);
    Frame();

    // Icon is hit but has no handler, so the events climb to Row and reach its recorders in the
    // order they were added.
    Tap({0, 0});
    EXPECT_EQ(journal, (std::vector<std::string>{"down first", "down second", "up first", "up second", "click first",
                                                 "click second"}));
    auto* recorder = row.Get<Recorder>();
    // The event still names the object that was hit, not the one that handled it.
    EXPECT_EQ(recorder->last.pressed.Get(), &icon);
    journal.clear();
    // Own has a handler, so the climb ends there and Row hears nothing.
    Tap({150, 0});
    EXPECT_EQ(journal, (std::vector<std::string>{"down Own", "up Own", "click Own"}));
}

TEST_F(InputTest, ClickNeedsReleaseOnTheSameObjectWithoutDrag) {
    Object& a = Box(*canvas, "A", {0, 0}, {200, 200});
    Box(*canvas, "B", {300, 0}, {100, 100});
    Record(a);
    Record(*canvas->Find("B"));
    Frame();

    // The whole path ends 2 units short of the threshold, so no drag begins and the release still
    // clicks.
    Swipe({0, 0}, {Input::kDragThreshold - 2, 0}, 2);
    EXPECT_EQ(journal, (std::vector<std::string>{"down A", "up A", "click A"}));
    journal.clear();

    // Three steps of 20 units give three drags, so begin and the first drag come from the same
    // move. The release at 60 is still over A, whose edge is at 100: the drag is what withholds
    // the click, not the place of release.
    Swipe({0, 0}, {60, 0}, 3);
    EXPECT_EQ(journal, (std::vector<std::string>{"down A", "begin A", "drag A", "drag A", "drag A", "up A", "end A"}));
    auto& recorder = *a.Get<Recorder>();
    EXPECT_EQ(recorder.last.pressPosition, glm::vec2(0, 0));
    journal.clear();

    // Released over another object: up goes where the press began, and nobody clicks.
    Down({0, 0});
    // Move and release both come before a single frame, yet the move must not be lost: it still
    // gives begin and drag ahead of up.
    Input::PointerMove(Screen::ToPixels({300, 0}));
    Input::PointerUp(Screen::ToPixels({300, 0}));
    Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"down A", "begin A", "drag A", "up A", "end A"}));
}

TEST_F(InputTest, DragDeltaAndPositionFollowTheFinger) {
    Object& a = Box(*canvas, "A", {0, 0}, {400, 400});
    auto& recorder = Record(a);
    Frame();
    Down({0, 0});
    MoveTo({20, 0});
    MoveTo({50, 10});
    EXPECT_EQ(recorder.last.position, glm::vec2(50, 10));
    // Measured from the previous move and not from the press: 50, 10 less 20, 0.
    EXPECT_EQ(recorder.last.delta, glm::vec2(30, 10));
    EXPECT_TRUE(recorder.last.dragging);
    Up({50, 10});
}

TEST_F(InputTest, BackKeyWorksAtTimeScaleZeroForOneFrame) {
    Time::SetScale(0);
    int raised = 0;
    Input::OnBack.Add([&raised] { ++raised; });
    Input::Back();
    EXPECT_FALSE(Input::BackPressed());  // it waits for the input phase
    Frame();
    EXPECT_TRUE(Input::BackPressed());
    EXPECT_EQ(raised, 1);
    Frame();
    EXPECT_FALSE(Input::BackPressed());
    EXPECT_EQ(raised, 1);
}

TEST_F(InputTest, PointerWorksAtTimeScaleZero) {
    Time::SetScale(0);
    Record(Box(*canvas, "A", {0, 0}, {100, 100}));
    Frame();
    Tap({0, 0});
    EXPECT_EQ(journal.back(), "click A");
}

TEST_F(InputTest, HandlerThatDestroysItsObjectStopsTheRestCleanly) {
    Object& a = Box(*canvas, "A", {0, 0}, {100, 100});
    Record(a);
    a.Get<Recorder>()->journal = &journal;
    Input::OnBack.Add([&a] { a.SetActive(false); });
    Frame();
    Down({0, 0});
    // Back is raised in the next frame while the pointer is still held. A is therefore inactive by
    // the time of the release and gets neither up nor click.
    Input::Back();
    Frame();
    Up({0, 0});
    EXPECT_EQ(journal, (std::vector<std::string>{"down A"}));
}

}  // namespace
