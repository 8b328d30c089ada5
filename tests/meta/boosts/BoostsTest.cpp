// The boosts of the level details in the shipped main menu: when they are offered, choosing and
// spending them at the start, the roulette's free pick, and the offer of a held boost after a
// failed level.

#include <string>
#include <tuple>
#include <vector>

#include "../../level/screens/ScreensFixture.h"
#include "commerce/analytics/AnalyticsBroadcaster.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "meta/boosts/BoostButton.h"
#include "meta/boosts/BoostManager.h"
#include "meta/boosts/RandomBoostManager.h"
#include "world/levels/LevelDetails.h"

namespace meta {
namespace {

using data::MoneyType;
using data::SaveManager;
using Quorvex::Analytics::AnalyticsBroadcaster;

// The tests set up held boosts and energy in the save, open the level details, and press their
// toggles, start button or roulette. Choosing a boost only raises its flag in BoostManager; the
// stock goes down when the level starts, and the roulette's pick costs nothing. Balances are
// therefore set before ShowDetails, and both the flags and the saved counts are checked
// afterwards. The last test places the popup offering a held boost beside the details by hand.
class BoostsTest : public level::testing::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        // A player past the menu tutorial, whose steps would lend boosts and cover the screen.
        SaveManager::SetTutorialDone(true);
        SaveManager::SetExperienceLevel(BoostManager::kFirstBoostExperienceLevel);
        details = Root().FindInChildren<world::LevelDetails>(true);
        ASSERT_TRUE(details);
    }
    void ShowDetails() {
        // Closes what is open first, so a test can call this again in a loop after changing the
        // save.
        menus->CloseAllScreens(0, nullptr);
        Frame();
        Open(shell::MenuSystem::kLevelMenuName);
        Seconds(0.6);
    }
    // Paths start at the level details, so "../" reaches their neighbours, such as the roulette
    // panel. A missing object throws and names its path.
    engine::Object& Part(const std::string& path) const {
        engine::Object* found = details->GetObject().Find(path);
        if (!found) throw std::runtime_error("no " + path);
        return *found;
    }
    BoostButton& Toggle(const std::string& name) const { return *Part("BoostRow/Boosts/" + name).Get<BoostButton>(); }
    void Tap(const std::string& name) { Part("BoostRow/Boosts/" + name).Get<engine::Button>()->Press(); }
    void Start() { Part("StartButton").Get<engine::Button>()->Press(); }
    static BoostManager& Boosts() { return *BoostManager::Instance(); }

    world::LevelDetails* details = nullptr;
};

TEST_F(BoostsTest, TheBoostsAreOfferedFromTheThirdExperienceLevelOn) {
    // The levels on either side of the threshold; each pass replaces the one saved in SetUp.
    for (const auto& [experience, offered] : {std::pair{2, false}, std::pair{3, true}}) {
        SaveManager::SetExperienceLevel(experience);
        ShowDetails();
        EXPECT_EQ(Part("BoostRow/Boosts").ActiveInHierarchy(), offered) << experience;
        EXPECT_EQ(Part("PlayWithRandomBoostButton").ActiveInHierarchy(), offered) << experience;
    }
}

TEST_F(BoostsTest, ChosenBoostsAreSpentOnceEachAtTheStartAndReported) {
    // One boost that the start uses up and one that it doesn't, so both the empty and the
    // remaining stock are checked.
    SaveManager::SetMoneyCount(MoneyType::BoostDoublePrice, 1);
    SaveManager::SetMoneyCount(MoneyType::BoostBurnProof, 3);
    ShowDetails();
    EXPECT_EQ(Part("BoostRow/Boosts/BurnProof/Icons/BoostUnselectedIcon/Count").Get<engine::Text>()->text, "3");
    Tap("DoublePrice");
    Tap("BurnProof");
    Tap("InstantCook");  // none held: nothing to choose
    EXPECT_TRUE(Boosts().isDoublePriceEnabled && Boosts().isBurnProofEnabled);
    EXPECT_FALSE(Boosts().isInstantCookEnabled || Toggle("InstantCook").IsSelected());
    EXPECT_TRUE(Part("BoostRow/Boosts/BurnProof/Icons/BoostSelectedIcon").ActiveSelf());

    std::vector<std::tuple<std::string, std::string, std::string, float>> spent;
    // Added after the choices and removed after the starts, so the list holds just what was
    // reported while starting.
    const int listener = AnalyticsBroadcaster::DelegateLogSpendVirtualCurrency.Add(
        [&spent](const std::string& a, const std::string& b, const std::string& c, float amount) {
            spent.emplace_back(a, b, c, amount);
        });
    Start();
    Start();  // the screen stays clickable while it fades out
    AnalyticsBroadcaster::DelegateLogSpendVirtualCurrency.Remove(listener);
    EXPECT_EQ(SaveManager::GetMoneyCount(MoneyType::BoostDoublePrice), 0);
    // 3 - 1 = 2; if the second press had charged again this would be 1 and the list would hold
    // more than two reports.
    EXPECT_EQ(SaveManager::GetMoneyCount(MoneyType::BoostBurnProof), 2);
    ASSERT_EQ(spent.size(), 2u);
    // Joining the two item names checks both of them and their order in one go.
    EXPECT_EQ(std::get<1>(spent[0]) + std::get<1>(spent[1]), "BoostDoublePriceBoostBurnProof");
    // Spending leaves the flags up, since the level about to be played still needs them.
    EXPECT_TRUE(Boosts().isDoublePriceEnabled && Boosts().isBurnProofEnabled);
    // The emptied stock shows the way to buy more.
    EXPECT_TRUE(Part("BoostRow/Boosts/DoublePrice/Icons/BoostNeedToBuyIcon").ActiveSelf());
}

TEST_F(BoostsTest, WithoutEnergyTheStartSaysSoAndSpendsNoBoost) {
    SaveManager::SetMoneyCount(MoneyType::BoostInstantCook, 2);
    ShowDetails();
    Tap("InstantCook");
    // Emptied only after the boost is chosen, so the refusal comes from the energy and happens
    // with a boost waiting to be spent.
    SaveManager::SetMoneyCount(MoneyType::Health, 0);
    Start();
    Seconds(0.6);
    EXPECT_TRUE(Shown("NotEnoughEnergyPopUp"));
    EXPECT_EQ(SaveManager::GetMoneyCount(MoneyType::BoostInstantCook), 2);
}

TEST_F(BoostsTest, TheRouletteSwitchesOnTheFaceItStopsOnForFreeAndDropsAHandChosenBoost) {
    for (const uint64_t seed : {1u, 2u, 5u}) {
        // Only the hand-chosen boost is in stock. If the roulette stops on either of the others,
        // it must switch on a boost the player doesn't hold.
        SaveManager::SetMoneyCount(MoneyType::BoostBurnProof, 1);
        SaveManager::SetMoneyCount(MoneyType::BoostInstantCook, 0);
        SaveManager::SetMoneyCount(MoneyType::BoostDoublePrice, 0);
        ShowDetails();
        Tap("BurnProof");
        // Draws from a private generator with the same seed to learn the face in advance. This
        // works as long as the roulette's first shared draw uses the same range.
        engine::Random probe(seed);
        const int face = RandomBoostManager::FinalFace(probe.Range(0, 3), 3);
        // Seeded right before the spin, as any shared draw made while the screen opens would shift
        // the sequence.
        engine::Random::SeedShared(seed);
        auto* roulette = details->GetObject().FindInChildren<RandomBoostManager>(true);
        roulette->StartWithoutAdRandomBoost();
        EXPECT_TRUE(Part("../RoulettePanel").ActiveSelf());
        Seconds(3.3);
        // Listed in the order of the faces: 0 is double price, 1 instant cook and 2 burn proof.
        const bool on[] = {Boosts().isDoublePriceEnabled, Boosts().isInstantCookEnabled, Boosts().isBurnProofEnabled};
        // Exactly one flag may be up, so burn proof, chosen by hand, stays on only when the face
        // is 2.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(on[i], i == face) << seed << " face " << i;
        // Neither dropping the hand-chosen boost nor winning it takes one from the stock.
        EXPECT_EQ(SaveManager::GetMoneyCount(MoneyType::BoostBurnProof), 1) << seed;
        Seconds(2);
    }
}

TEST_F(BoostsTest, WithoutEnergyTheRandomBoostButtonSaysSo) {
    SaveManager::SetMoneyCount(MoneyType::Health, 0);
    ShowDetails();
    Part("PlayWithRandomBoostButton").Get<engine::Button>()->Press();
    Seconds(0.6);
    EXPECT_TRUE(Shown("NotEnoughEnergyPopUp"));
    // The refusal comes before the spin, so the panel never opens.
    EXPECT_FALSE(Part("../RoulettePanel").ActiveSelf());
}

TEST_F(BoostsTest, AfterAFailedLevelTheFirstHeldBoostIsOfferedAndEquipped) {
    // Counts held, then the image expected. With one instant cook and two burn proofs the instant
    // cook is offered, so order decides and not quantity; with nothing held no window appears.
    struct Case {
        int instantCook, doublePrice, burnProof;
        const char* offered;
    } cases[] = {{0, 0, 2, "currency/burn-proof"}, {1, 0, 2, "currency/instant-cook"}, {0, 0, 0, nullptr}};
    // Stands in for earlier failed plays, as no level is played here.
    data::CommonVariables::Instance->ConsecutiveFailCount = 2;
    const auto& source = engine::SceneFiles::RequireTemplate("Prefabs/Menus/NeedBoosterPopUp");
    for (const auto& [instantCook, doublePrice, burnProof, offered] : cases) {
        SaveManager::SetMoneyCount(MoneyType::BoostInstantCook, instantCook);
        SaveManager::SetMoneyCount(MoneyType::BoostDoublePrice, doublePrice);
        SaveManager::SetMoneyCount(MoneyType::BoostBurnProof, burnProof);
        ShowDetails();
        engine::Object& popup = engine::SceneFiles::Instantiate(source, Find("MainMenu/MenuCanvas"));
        // Hidden until shown, as the menu stack leaves every screen of the scene.
        engine::Object& window = *popup.Find("NeedBoosterPopUp");
        window.SetActive(false);
        Seconds(0.6);
        EXPECT_EQ(window.ActiveInHierarchy(), offered != nullptr);
        if (offered) {
            EXPECT_EQ(popup.Find("NeedBoosterPopUp/BoosterImage")->Get<engine::Image>()->sprite.value, offered);
            popup.Find("NeedBoosterPopUp/EquipButton")->Get<engine::Button>()->Press();
            // Accepts either flag because the two offering cases equip different boosts.
            EXPECT_TRUE(Boosts().isInstantCookEnabled || Boosts().isBurnProofEnabled);
        }
        // Each case makes its own popup, so this one is removed and a frame passes before the
        // next.
        engine::Destroy(popup);
        Frame();
    }
}

}  // namespace
}  // namespace meta
