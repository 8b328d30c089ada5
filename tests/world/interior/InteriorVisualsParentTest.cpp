// A restaurant picture's interior: each slot shows its object's template at the object's level,
// follows its upgrades, and shows the construction while one runs.

#include "../upgrades/UpgradeMenuFixture.h"
#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "world/interior/InteriorVisualsParent.h"

namespace world::testing {
namespace {

// The tests build a small picture from this XML and drive its parent component from outside.
// SetMapID fills the slots for one restaurant, and two events shared by every picture then report
// upgrades and construction. Both events carry a map id, which the picture compares with its own.
// What the picture did is read back from the scene: the names of a slot's children, and whether
// the construction image is active.
constexpr const char* kPicture = R"(
<Object name="Interior">
  <InteriorVisualsParent/>
  <Object name="CustomerTime_0"/>
  <Object name="LevelTime_0"/>
  <Object name="ConstructionImage" active="false"/>
</Object>)";

class InteriorPictureTest : public UpgradeMenuTest {
protected:
    void SetUp() override {
        UpgradeMenuTest::SetUp();
        engine::Animator::Install();
        picture = &engine::SceneFiles::Build(engine::ParseXml(kPicture, "picture"), *canvas);
        parent = picture->Get<InteriorVisualsParent>();
        Frame();
    }
    // The names of what a slot shows, ignoring what goes at the frame's end.
    std::vector<std::string> Shown(const char* slot) const {
        std::vector<std::string> names;
        engine::Object* holder = picture->Find(slot);
        // Destruction takes effect at the frame's end, so a replaced template is still a child
        // here beside its successor. Counting it would list both.
        for (size_t i = 0; i < holder->ChildCount(); ++i)
            if (!holder->Child(i).DestroyRequested()) names.push_back(holder->Child(i).Name());
        return names;
    }

    engine::Object* picture = nullptr;
    InteriorVisualsParent* parent = nullptr;
};

TEST_F(InteriorPictureTest, SlotsShowTheirObjectsAtTheirLevelsAndFollowUpgradesOfTheirMapOnly) {
    SetLevel("LevelTime_0", 3);
    parent->SetMapID(kFerry);
    EXPECT_EQ(Shown("CustomerTime_0"), std::vector<std::string>{"Chairs 1"});
    EXPECT_EQ(Shown("LevelTime_0"), std::vector<std::string>{"WallClock 3"});

    SetLevel("CustomerTime_0", 2);
    // The saved level is already 2 here, so a picture that refreshed without comparing map ids
    // would show "Chairs 2" at the next check.
    InteriorVisualsParent::OnInteriorVisualUpgrade.Raise(data::InteriorItemType::CustomerTime_0, 2);
    EXPECT_EQ(Shown("CustomerTime_0"), std::vector<std::string>{"Chairs 1"});  // another map's news
    InteriorVisualsParent::OnInteriorVisualUpgrade.Raise(data::InteriorItemType::CustomerTime_0, kFerry);
    Frame();
    EXPECT_EQ(Shown("CustomerTime_0"), std::vector<std::string>{"Chairs 2"});
}

TEST_F(InteriorPictureTest, AnUpgradeUnderWayShowsTheConstructionAndAnyEndHidesIt) {
    parent->SetMapID(kFerry);
    engine::Object* construction = picture->Find("ConstructionImage");
    const data::UpgradableObject clock(data::InteriorItemType::LevelTime_0);
    InteriorVisualsParent::OnConstImageControl.Raise(clock, kFerry, true);
    EXPECT_TRUE(construction->ActiveSelf());
    const data::UpgradableObject chairs(data::InteriorItemType::CustomerTime_0);
    // The end names the chairs although the clock started the construction: the image is hidden
    // whichever object the event carries.
    InteriorVisualsParent::OnConstImageControl.Raise(chairs, kFerry, false);
    EXPECT_FALSE(construction->ActiveSelf());
}

TEST_F(InteriorPictureTest, AMapWithoutDataLeavesThePictureAsDrawn) {
    // Beyond the five restaurants: no map has tables there.
    constexpr int kMapWithoutData = 9;
    parent->SetMapID(kMapWithoutData);
    EXPECT_TRUE(Shown("CustomerTime_0").empty());
    EXPECT_TRUE(Shown("LevelTime_0").empty());
}

}  // namespace
}  // namespace world::testing
