/*
 * Checks that an activated object's option list is replaced by numbered names, and that a missing
 * list is tolerated.
 */
#include "shell/ui/DropdownType.h"

#include "../ShellFixture.h"
#include "engine/ui/Dropdown.h"

using namespace shell;

namespace {

class DropdownTypeTest : public shell::testing::ShellTest {};

TEST_F(DropdownTypeTest, ItNumbersItsOptionsInTwoDigitsAndPicksTheFirst) {
    auto& object = Root().AddChild("Maps");
    object.SetActive(false);
    auto& list = object.Add<engine::Dropdown>();
    list.options = {"stale"};
    // Index 2 would still be valid among three new options, so the 0 expected below has to come
    // from a reset, not from clamping.
    list.value = 2;
    auto& numbered = object.Add<DropdownType>();
    numbered.dropdownName = "Map";
    numbered.dropdownCount = 3;
    object.SetActive(true);
    Frame();
    EXPECT_EQ(list.options, (std::vector<std::string>{"Map01", "Map02", "Map03"}));
    EXPECT_EQ(list.value, 0);
    EXPECT_EQ(numbered.Dropdown(), &list);
}

TEST_F(DropdownTypeTest, WithoutAListItDoesNothing) {
    auto& numbered = Root().AddChild("Lone").Add<DropdownType>();
    Frame();
    EXPECT_EQ(numbered.Dropdown(), nullptr);
}

}  // namespace
