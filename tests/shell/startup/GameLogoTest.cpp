/*
 * Runs the logo scene through its ways on: a first start that waits for the terms, a later start
 * that skips them, and the choice of a background that is kept in the preferences. Build assembles
 * the scene by hand and wakes it last, and the tests then let time pass and look at which objects
 * are active and which scene is loaded. What SaveManager holds before Build decides the path
 * taken.
 */
#include "shell/startup/GameLogo.h"

#include "../SavedGameFixture.h"
#include "data/runtime/CommonVariables.h"
#include "data/save/SaveManager.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Image.h"
#include "online/login/LoginSystemManager.h"
#include "shell/startup/BackgroundChanger.h"

using namespace shell;
using data::SaveManager;

namespace {

// The game logo scene as its file builds it: the run-time variables, the logo with its terms and
// cover, and the login system.
class GameLogoTest : public shell::testing::SavedGameTest {
protected:
    void Build() {
        Root().AddChild("Variables").Add<data::CommonVariables>();
        auto& object = Root().AddChild("GameLogo");
        // The logo wakes only after its references are assigned, since it already acts on the
        // terms popup and the save while waking.
        object.SetActive(false);
        logo = &object.Add<GameLogo>();
        object.Add<online::LoginSystemManager>().gameLogo = logo;
        terms = &object.AddChild("Terms");
        loading = &object.AddChild("Loading");
        loading->SetActive(false);
        cover = &object.AddChild("Cover").Add<engine::Image>();
        logo->termsPopUp = terms;
        logo->loading = loading;
        logo->faderImage = cover;
        object.SetActive(true);
    }

    GameLogo* logo = nullptr;
    engine::Object* terms = nullptr;
    engine::Object* loading = nullptr;
    engine::Image* cover = nullptr;
};

TEST_F(GameLogoTest, TheFirstStartAsksForTheTermsThenGoesOnAsAGuestIntoTheStory) {
    Build();
    // Build leaves the terms active, so it is the logo that hides them until the cover has faded.
    EXPECT_FALSE(terms->ActiveSelf());
    EXPECT_TRUE(SaveManager::HasInitialized());
    EXPECT_FLOAT_EQ(SaveManager::GetMusicVolume(), 50);
    Seconds(1.1);
    EXPECT_TRUE(terms->ActiveSelf());
    EXPECT_FLOAT_EQ(cover->color.a, 0);
    // Without an approval the scene waits however long it takes; five seconds pass and nothing is
    // loaded.
    Seconds(5);
    EXPECT_EQ(ActiveScene(), "Test");
    logo->ApproveTerms();
    EXPECT_FALSE(terms->ActiveSelf());
    EXPECT_TRUE(loading->ActiveSelf());
    EXPECT_TRUE(SaveManager::GetTermsApprove());
    EXPECT_EQ(SaveManager::GetLoginType(), std::vector<std::string>{"Guest"});
    // The load falls between 1.4 and 1.6 s after the approval, which leaves the loading object
    // time to show.
    Seconds(1.4);
    EXPECT_EQ(ActiveScene(), "Test");
    Seconds(0.2);
    EXPECT_EQ(ActiveScene(), "Story");
}

TEST_F(GameLogoTest, ALaterStartOfASavedGuestShowsNoTermsAndGoesToTheMainMenu) {
    SaveManager::Init();
    // These four calls put the save into the state of a player who has approved the terms and
    // signed in as a guest, so Build must come after them.
    SaveManager::UpdateVersion();
    SaveManager::SetTermsApprove(true);
    SaveManager::SetLoginType(std::vector<std::string>{"Guest"});
    Build();
    Seconds(1.1);
    EXPECT_FALSE(terms->ActiveSelf());
    EXPECT_TRUE(loading->ActiveSelf());
    Seconds(1.5);
    EXPECT_EQ(ActiveScene(), "MainMenu");
}

TEST_F(GameLogoTest, TheBackgroundIsDrawnOnceAndKeptForGood) {
    auto& backgrounds = Root().AddChild("Backgrounds");
    backgrounds.SetActive(false);
    auto& first = backgrounds.AddChild("Background_1");
    auto& second = backgrounds.AddChild("Background_2");
    backgrounds.Add<BackgroundChanger>();
    backgrounds.SetActive(true);
    Frame();
    ASSERT_TRUE(engine::Preferences::HasKey(BackgroundChanger::kOptionKey));
    const int option = engine::Preferences::GetInt(BackgroundChanger::kOptionKey);
    EXPECT_EQ(first.ActiveSelf(), option == 0);
    EXPECT_EQ(second.ActiveSelf(), option == 1);
    // The stored option has to win over a new draw. An even draw between two options would match
    // 20 times running only about once in a million.
    for (int start = 0; start < 20; ++start) EXPECT_EQ(BackgroundChanger::ChooseOption(), option);
}

}  // namespace
