#include <gtest/gtest.h>

#include <map>

#include "../../engine/ui/UiFixture.h"
#include "driver/TappableCheck.h"
#include "engine/ui/Button.h"

using namespace engine;
using namespace engine::testing;

namespace {

class TappableCheckTest : public UiTest {
protected:
    // A button: a hit box that answers taps.
    Object& Tappable(Object& parent, const std::string& name, glm::vec2 centre, glm::vec2 size) {
        Object& box = Box(parent, name, centre, size);
        box.Add<Button>();
        return box;
    }
    std::map<std::string, std::string> Faults() {
        Frame();
        std::map<std::string, std::string> faults;
        for (auto& fault : check.Run()) faults[fault.path.substr(fault.path.rfind('/') + 1)] = fault.problem;
        return faults;
    }
    driver::TappableCheck check;
};

TEST_F(TappableCheckTest, FindsWhatIsTooSmallCoveredOrOffTheScreen) {
    Tappable(*canvas, "Roomy", {-600, 0}, {120, 120});
    Tappable(*canvas, "Thin", {-400, 0}, {300, 100});
    Object& iconed = Tappable(*canvas, "Iconed", {-100, 0}, {110, 110});
    Box(iconed, "Icon", {0, 0}, {40, 40});  // its own picture takes the tap for it
    Tappable(*canvas, "Hidden", {200, 0}, {160, 160});
    Box(*canvas, "Shade", {250, 0}, {100, 300});  // a decoration over its right half
    Tappable(*canvas, "Edge", {940, 0}, {120, 120});
    Box(*canvas, "Backdrop", {0, -400}, {40, 40});  // takes hits, but answers none
    const auto faults = Faults();

    EXPECT_EQ(check.Checked(), 5u);
    EXPECT_EQ(faults.size(), 3u);
    EXPECT_EQ(faults.count("Roomy") + faults.count("Iconed") + faults.count("Backdrop"), 0u);
    EXPECT_NE(faults.at("Thin").find("300x100"), std::string::npos);
    EXPECT_NE(faults.at("Hidden").find("covered"), std::string::npos);
    EXPECT_NE(faults.at("Hidden").find("Shade"), std::string::npos);
    EXPECT_NE(faults.at("Edge").find("off the screen"), std::string::npos);
}

TEST_F(TappableCheckTest, ATargetIsMeasuredOverAllItsPicturesAndNeighboursMayTouch) {
    // Two halves of one button make it wide enough; two buttons side by side do not cover each other.
    Object& split = Tappable(*canvas, "Split", {-300, 0}, {60, 120});
    Box(split, "OtherHalf", {60, 0}, {60, 120});
    Tappable(*canvas, "Left", {200, 0}, {110, 110});
    Tappable(*canvas, "Right", {310, 0}, {110, 110});
    EXPECT_TRUE(Faults().empty());

    Tappable(*canvas, "Overlapping", {400, 0}, {110, 110});
    const auto faults = Faults();
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults.at("Right").find("Overlapping"), std::string::npos);
}

}  // namespace
