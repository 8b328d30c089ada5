// The level list and details of the shipped main menu over the first map's tables: which levels
// are listed and open, the face of each tile, and what the details show of the selected level.

#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "../../level/screens/ScreensFixture.h"
#include "data/records/LevelUnlockInfo.h"
#include "engine/text/Localization.h"
#include "engine/ui/Image.h"
#include "world/levels/LevelButton.h"
#include "world/levels/LevelDetails.h"
#include "world/levels/LevelMenu.h"
#include "world/levels/StarDifficultyContainerInfo.h"
#include "world/levels/StarManager.h"

namespace world {
namespace {

using data::SaveManager;

constexpr int kLevels = 40;

class LevelListTest : public level::testing::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        SaveManager::SetTutorialDone(true);
        list = Root().FindInChildren<LevelMenu>(true);
        details = Root().FindInChildren<LevelDetails>(true);
        ASSERT_TRUE(list && details);
    }
    // Saves the stars of the first map's levels and opens the list afresh on them.
    void ShowWithStars(std::vector<int> stars) {
        stars.resize(kLevels);
        data::LevelUnlockInfo record(kLevels);
        record.LevelStars = stars;
        SaveManager::SaveLevelUnlockInfo("Map01", record);
        common->SetDataManager(1);
        menus->CloseAllScreens(0, nullptr);
        Frame();
        Open(shell::MenuSystem::kLevelMenuName);
        Seconds(0.6);
    }
    LevelButton& Button(int number) const {
        auto* found = list->GetObject().Find(fmt::format("Content/Level{:02}", number));
        if (!found) throw std::runtime_error(fmt::format("no button for level {}", number));
        return *found->Get<LevelButton>();
    }
    int ListedCount() const {
        int shown = 0;
        for (int number = 1; number <= kLevels; ++number)
            if (Button(number).GetObject().ActiveSelf()) ++shown;
        return shown;
    }
    std::string Detail(const std::string& path) const {
        return details->GetObject().Find(path)->Get<engine::Text>()->text;
    }
    void Tap(int number) { Button(number).GetObject().Get<engine::Button>()->Press(); }
    static std::vector<int> Passed(int count) { return std::vector<int>(static_cast<size_t>(count), 1); }

    LevelMenu* list = nullptr;
    LevelDetails* details = nullptr;
};

TEST_F(LevelListTest, FifteenLevelsAreListedThenThirtyThenAllAndEachOpensOnceTheOneBeforeHasAStar) {
    struct Case {
        int passed, listed;
    } cases[] = {{0, 15}, {14, 15}, {15, 30}, {29, 30}, {30, 40}};
    for (const auto& [passed, listed] : cases) {
        ShowWithStars(Passed(passed));
        EXPECT_EQ(ListedCount(), listed) << passed;
        for (int number = 1; number <= listed; ++number)
            EXPECT_EQ(Button(number).IsLocked(), number > passed + 1) << passed << " level " << number;
    }
}

TEST_F(LevelListTest, ALevelAfterOneWithoutAStarIsLockedEvenWithStarsOfItsOwn) {
    ShowWithStars({2, 0, 3, 1});
    EXPECT_FALSE(Button(2).IsLocked());
    EXPECT_TRUE(Button(3).IsLocked());
    EXPECT_FALSE(Button(4).IsLocked());
    EXPECT_TRUE(Button(3).GetObject().Find("Tile/LockIcon")->ActiveSelf());
    EXPECT_FALSE(Button(3).GetObject().Find("Tile/Number")->ActiveSelf());
}

// The tiles follow the designed goal groups of the sub-level each level plays next.
TEST_F(LevelListTest, EachTileWearsTheDifficultyOfTheSubLevelItPlaysNext) {
    // Levels 1 to 30 with one to three stars, the rest with none: every sub-level is played next somewhere.
    std::vector<int> stars(kLevels, 0);
    for (size_t i = 0; i < 30; ++i) stars[i] = static_cast<int>(i % 3) + 1;
    ShowWithStars(stars);
    const auto looks = StarDifficultyContainerInfo::Load();
    ASSERT_TRUE(looks);
    const auto& levels = common->dataManager->LevelInfoList()->LevelList;
    std::vector<level::StarDifficulty> seen;
    for (int index = 0; index < kLevels; ++index) {
        const auto difficulty = levels[index].targetGroups[std::min(stars[index], 2)].starDifficulty;
        seen.push_back(difficulty);
        const auto* tile = Button(index + 1).GetObject().Find("Tile")->Get<engine::Image>();
        EXPECT_EQ(tile->sprite.value, looks->GetContainerByDifficituly(difficulty)->levelButtonSprite.value)
            << "level " << index + 1;
    }
    // The map holds more than one difficulty among them, or the check above would prove little.
    EXPECT_NE(std::count(seen.begin(), seen.end(), seen.front()), static_cast<long>(seen.size()));
}

TEST_F(LevelListTest, TheListOpensOnTheNextLevelAndATapShowsALevelsSubLevelGoalsAndStars) {
    ShowWithStars({});
    EXPECT_EQ(Detail("GeneralInfo/Name/Text"), "1-1");

    std::vector<int> stars = Passed(11);
    stars[10] = 3;
    stars.push_back(1);
    ShowWithStars(stars);
    EXPECT_EQ(Detail("GeneralInfo/Name/Text"), "13-1");
    Tap(12);
    EXPECT_EQ(Detail("GeneralInfo/Name/Text"), "12-2");
    Tap(11);
    EXPECT_EQ(Detail("GeneralInfo/Name/Text"), "11-3");
    // Three stars play the last sub-level's goals again.
    const level::TargetGroup& goals = common->dataManager->LevelInfo()->targetGroups[2];
    EXPECT_EQ(Detail("Goals/MainGoal/GoalAmount/AmountText"), std::to_string(goals.targetValue));
    const std::string label = StarDifficultyContainerInfo::LabelTerm(
        StarDifficultyContainerInfo::Load()->GetContainerByDifficituly(goals.starDifficulty)->levelDifficultyText);
    EXPECT_EQ(Detail("GeneralInfo/Difficulty/Text"), engine::Localization::Translate(label));
    const auto full = details->GetObject().Find("GeneralInfo/Stars")->FindAllInChildren<StarFull>(false);
    EXPECT_EQ(full.size(), 3u);
    EXPECT_EQ(details->GetCurrentlySelectedMapId(), 10);
}

TEST_F(LevelListTest, WithEveryLevelAtThreeStarsTheLastIsSelected) {
    ShowWithStars(std::vector<int>(kLevels, 3));
    EXPECT_EQ(ListedCount(), kLevels);
    EXPECT_EQ(Detail("GeneralInfo/Name/Text"), "40-3");
}

}  // namespace
}  // namespace world
