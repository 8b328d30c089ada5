/*
 * Tests the life of objects and components: the order of waking, enabling, starting, disabling and
 * destroying, along with transforms and events. Most tests build a small tree in a scene, activate
 * it or run a frame, and compare the journal with the exact order expected. Activation wakes and
 * enables at once, while Start and destruction wait for Engine::Frame, so the place of the frame
 * call in a test matters.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/Scene.h"

using namespace engine;

namespace {

std::vector<std::string> journal;

// Writes every lifecycle call to the journal, prefixed with its object's name.
class Journal : public Component {
public:
    // Has to be set before the component wakes, so its object must be inactive when it is added.
    bool deactivateOnAwake = false;

protected:
    void Awake() override {
        journal.push_back("awake " + GetObject().Name());
        if (deactivateOnAwake) GetObject().SetActive(false);
    }
    void OnEnable() override { journal.push_back("enable " + GetObject().Name()); }
    void Start() override { journal.push_back("start " + GetObject().Name()); }
    void OnDisable() override { journal.push_back("disable " + GetObject().Name()); }
    void OnDestroy() override { journal.push_back("destroy " + GetObject().Name()); }
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        // Cleared after the reset, so nothing the reset may write counts towards the test.
        journal.clear();
    }
    void TearDown() override { Engine::Reset(); }
};

TEST_F(LifecycleTest, ParentsWakeFirstAndStartComesOnceLater) {
    Scene scene("Test");
    Object& parent = scene.Root().AddChild("Parent");
    parent.Add<Journal>();
    parent.AddChild("Child").Add<Journal>();
    scene.Activate();
    // A parent is both awake and enabled before its child wakes, and no Start has run yet.
    EXPECT_EQ(journal, (std::vector<std::string>{"awake Parent", "enable Parent", "awake Child", "enable Child"}));
    journal.clear();
    Engine::Frame(1.0 / 60);
    // Switching off and on again brings disable and enable, but neither a second awake nor a
    // second start.
    parent.SetActive(false);
    parent.SetActive(true);
    Engine::Frame(1.0 / 60);
    EXPECT_EQ(journal, (std::vector<std::string>{"start Parent", "start Child", "disable Parent", "disable Child",
                                                 "enable Parent", "enable Child"}));
}

// Counts the active journals below it when it wakes, as a plate counts its places.
class CountsChildren : public Component {
public:
    size_t seen = 0;

protected:
    void Awake() override { seen = GetObject().FindAllInChildren<Journal>().size(); }
};

TEST_F(LifecycleTest, AWakingParentFindsItsActiveChildrenButNotTheInactiveOnes) {
    Scene scene("Test");
    scene.Activate();
    Object& holder = scene.Root().AddChild("Holder");
    // The scene is already active, so under an active holder the counter would wake as soon as it
    // is added, before its children exist.
    holder.SetActive(false);
    Object& parent = holder.AddChild("Parent");
    auto& counter = parent.Add<CountsChildren>();
    parent.AddChild("Shown").AddChild("Deeper").Add<Journal>();
    parent.AddChild("Hidden").Add<Journal>();
    parent.Find("Hidden")->SetActive(false);
    holder.SetActive(true);
    // The journal under "Deeper" is found although it has not woken yet, because parents wake
    // first.
    EXPECT_EQ(counter.seen, 1u);
    EXPECT_EQ(parent.FindAllInChildren<Journal>().size(), 1u);
    EXPECT_EQ(parent.FindAllInChildren<Journal>(true).size(), 2u);
    holder.SetActive(false);
    // Parent itself is still switched on, but an inactive ancestor makes everything below it
    // inactive.
    EXPECT_TRUE(parent.FindAllInChildren<Journal>().empty());
}

// Moves its object to the kept objects when it wakes, as persistent services do.
class KeepsItself : public Component {
protected:
    void Awake() override {
        journal.push_back("kept " + GetObject().Name());
        Scenes::KeepAcrossLoads(GetObject());
    }
};

TEST_F(LifecycleTest, ARootObjectKeptWhileWakingLeavesItsSiblingsAwake) {
    Scene scene("Test");
    scene.Root().AddChild("Persistent").Add<KeepsItself>();
    scene.Root().AddChild("Next").Add<Journal>();
    scene.Root().AddChild("Last").Add<Journal>();
    // "Persistent" leaves the root while the root's children are being woken. A walk by position
    // would then skip "Next", which moves up into the free place.
    scene.Activate();
    EXPECT_EQ(journal,
              (std::vector<std::string>{"kept Persistent", "awake Next", "enable Next", "awake Last", "enable Last"}));
}

TEST_F(LifecycleTest, DeactivatedBeforeStartGetsItAtNextActivation) {
    Scene scene("Test");
    scene.Activate();
    Object& object = scene.Root().AddChild("Late");
    object.Add<Journal>();
    // Comes before the first frame, so Start is still owed and must not run while the object is
    // off.
    object.SetActive(false);
    Engine::Frame(1.0 / 60);
    EXPECT_EQ(journal, (std::vector<std::string>{"awake Late", "enable Late", "disable Late"}));
    object.SetActive(true);
    Engine::Frame(1.0 / 60);
    EXPECT_EQ(journal.back(), "start Late");
}

TEST_F(LifecycleTest, DeactivatingItselfWhileWakingSeesNoEnableOrDisable) {
    Scene scene("Test");
    scene.Activate();
    Object& object = scene.Root().AddChild("Shy");
    object.SetActive(false);
    // The object is inactive, so Awake has not run and the flag can still be set in time.
    object.Add<Journal>().deactivateOnAwake = true;
    object.SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"awake Shy"}));
    EXPECT_FALSE(object.ActiveSelf());
}

TEST_F(LifecycleTest, DestructionWaitsForTheFrameEndAndDisablesBeforeDestroying) {
    Scene scene("Test");
    Object& parent = scene.Root().AddChild("Parent");
    parent.Add<Journal>();
    parent.AddChild("Child").Add<Journal>();
    scene.Activate();
    journal.clear();
    Ref<Object> child = parent.Find("Child");
    Destroy(parent);
    // Destroy only marks the object; the reference holds until the frame ends.
    EXPECT_TRUE(child);
    Engine::Frame(1.0 / 60);
    EXPECT_FALSE(child);
    // Start still runs in the frame that destroys them, and the whole tree is disabled before the
    // first destroy call.
    EXPECT_EQ(journal, (std::vector<std::string>{"start Parent", "start Child", "disable Parent", "disable Child",
                                                 "destroy Parent", "destroy Child"}));
    // Using a reference to a destroyed object throws rather than reaching freed memory.
    EXPECT_THROW(child->Name(), MissingReference);
}

TEST_F(LifecycleTest, TransformAnchorsPivotsAndFlatScale) {
    Scene scene("Test");
    Object& canvas = scene.Root().AddChild("Canvas");
    canvas.Edit().size = {1920, 1080};
    Object& corner = canvas.AddChild("Corner");
    corner.Edit() = Transform{{1, 1}, {1, 1}, {1, 1}, {-40, -40}, {100, 50}};
    // The canvas is centred on the origin, so its upper right corner is (960, 540), and the offset
    // of -40 gives (920, 500). The pivot is the object's own upper right corner, so its lower left
    // lies 100 and 50 further back.
    EXPECT_EQ(corner.WorldPosition(), glm::vec2(920, 500));
    EXPECT_EQ(corner.WorldCorners()[0], glm::vec2(820, 450));
    Object& stretched = canvas.AddChild("Stretched");
    stretched.Edit() = Transform{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}};
    // With the anchors on opposite corners the size is added to the canvas: 1920 - 20 and 1080 -
    // 20.
    EXPECT_EQ(stretched.LocalRect().Size(), glm::vec2(1900, 1060));
    corner.Edit().scale = {-1, 1, 0};
    // Mirroring turns about the pivot at x = 920, so the left edge lands 100 to the right of it.
    EXPECT_EQ(corner.WorldCorners()[0], glm::vec2(1020, 450));
    corner.Edit().scale = {0, 0, 0};
    // A scale of zero cannot be inverted, so the answer is zero and not a division by zero.
    EXPECT_EQ(corner.ToLocal({5, 5}), glm::vec2(0));
}

// Counts calls of its handler.
class Listener : public Living {
public:
    int calls = 0;
    void Handle(int) { ++calls; }
};

TEST_F(LifecycleTest, EventsRunOverASnapshotSkippingRemovedAndDeadListeners) {
    Event<int> event;
    Listener first, second;
    // Held by pointer so that it can die while the event is being raised.
    auto third = std::make_unique<Listener>();
    std::vector<int> order;
    // Added first and so called first. It removes one listener, destroys another and adds a third,
    // all after the snapshot was taken, so the removed and dead ones must be skipped and the new
    // one must wait for the next raise.
    event.Add([&](int) {
        order.push_back(0);
        event.Remove(&second, &Listener::Handle);
        third.reset();
        event.Add([&](int) { order.push_back(9); });
    });
    event.Add(&first, &Listener::Handle);
    event.Add(&second, &Listener::Handle);
    event.Add(third.get(), &Listener::Handle);
    event.Raise(1);
    EXPECT_EQ(first.calls, 1);
    EXPECT_EQ(second.calls, 0);
    EXPECT_EQ(order, (std::vector<int>{0}));
    EXPECT_EQ(event.Count(), 3u);  // the first lambda, first, and the one added meanwhile
}

}  // namespace
