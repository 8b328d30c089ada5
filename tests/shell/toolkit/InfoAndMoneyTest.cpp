/*
 * Covers the info button, which opens a panel and closes it by tap or by time, and the flights of
 * currency symbols towards the bars of the main menu. Scenes are built from markup and activated,
 * and a frame is run before sizes or managers are used. The flight manager picks symbols and
 * targets by money type, and a type without a particle sends nothing off. Panel timing is counted
 * in frames, with the time scale changed to show that it follows game time.
 */
#include "../ToolkitFixture.h"
#include "engine/core/Object.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Button.h"
#include "shell/effects/GameCurrencyGoalAnimManager.h"
#include "shell/effects/ParticleManager.h"
#include "shell/menus/CanvasInfo.h"
#include "shell/toolkit/GeneralInfoButton.h"
#include "shell/toolkit/MoneyTypeUIManager.h"

using namespace shell;
using namespace shell_test;
using data::MoneyType;
using engine::Object;
using engine::Time;

namespace {

class InfoButtonTest : public ShellTest {
protected:
    // When covers is true the attribute is left out, so the component's own default applies and
    // the close button fills the screen.
    Object& Make(bool covers) {
        Object& canvas = Build(std::string(R"(<Object name="Menu"><Canvas/><CanvasInfo/>
            <Object name="Info"><GeneralInfoButton openButton="Open" closeButton="Close" infoPanel="Panel" )") +
                               (covers ? "" : R"(shouldCloseButtonCoverScreen="false")") + R"(/>
              <Object name="Open" size="60 60"><Image/><Button/></Object>
              <Object name="Close" pos="300 200" size="80 80"><Image/><Button/></Object>
              <Object name="Panel"/></Object>
            <Object name="View" pos="10 20"><Camera/></Object></Object>)");
        scene->Activate();
        return *canvas.Find("Info");
    }
    // Presses the button directly, so its place and size play no part in whether the tap arrives.
    void Tap(Object& info, const char* button) { info.Find(button)->Get<engine::Button>()->Press(); }
};

TEST_F(InfoButtonTest, ACoveringCloseButtonKeepsThePanelUntilTapped) {
    Object& info = Make(true);
    Object& panel = *info.Find("Panel");
    EXPECT_FALSE(panel.ActiveSelf());
    Frames(1);
    const Object& close = *info.Find("Close");
    // The button grows from its 80 by 80 to the full 1920 by 1080, so a tap anywhere closes the
    // panel.
    EXPECT_EQ(close.LocalRect().Size(), glm::vec2(1920, 1080));
    EXPECT_EQ(close.WorldPosition(), glm::vec2(10, 20));  // on the camera
    Tap(info, "Open");
    // Five seconds is longer than the wait after which the other kind closes by itself.
    Frames(60 * 5);
    EXPECT_TRUE(panel.ActiveSelf());
    Tap(info, "Close");
    EXPECT_FALSE(panel.ActiveSelf());
}

TEST_F(InfoButtonTest, OtherwiseItClosesByItselfAndATapRestartsTheWait) {
    Object& info = Make(false);
    Object& panel = *info.Find("Panel");
    Frames(1);
    EXPECT_EQ(info.Find("Close")->LocalRect().Size(), glm::vec2(80, 80));
    Tap(info, "Open");
    Frames(120);
    // Four seconds after the first tap the panel is open only because this second tap, at two
    // seconds, began the wait anew.
    Tap(info, "Open");
    Frames(120);
    EXPECT_TRUE(panel.ActiveSelf());
    Time::SetScale(0);
    Frames(120);
    EXPECT_TRUE(panel.ActiveSelf());
    Time::SetScale(1);
    // Before the pause 120 frames had counted, and the paused ones did not, so 61 more make 181,
    // just over the wait of 3 s.
    Frames(61);
    EXPECT_FALSE(panel.ActiveSelf());
    Tap(info, "Open");
    // Switching the object off ends the wait, so the panel must be closed when it returns instead
    // of staying open with nothing to close it.
    info.SetActive(false);
    info.SetActive(true);
    EXPECT_FALSE(panel.ActiveSelf());
}

class MoneyTest : public ShellTest {};

TEST_F(MoneyTest, TheTableGivesEveryKindARowAndCurrencyFliesToItsBar) {
    Object& menu = Build(R"(<Object name="MenuCanvas">
        <Object name="TopMenuMainMenu"><Object name="ButtonHolder">
          <Object name="CoinContainerButton"><Object name="CurrencyPostion" pos="-700 480"/></Object>
          <Object name="DiamondContainerButton"><Object name="CurrencyPostion" pos="-300 480"/></Object>
          <Object name="EnergySystem"><Object name="EnergyBar"><Object name="EnergyImage" pos="300 480"/></Object></Object>
        </Object></Object>
        <Object name="Effects"><MoneyTypeUIManager/><ParticleManager/><GameCurrencyGoalAnimManager/>
          <Object name="InGameParticles"/></Object></Object>)");
    scene->Activate();
    Frames(1);
    auto* table = MoneyTypeUIManager::Instance();
    ASSERT_NE(table, nullptr);
    // The loop goes by number and ends at Health, so a kind placed after Health would not be
    // checked here.
    for (int kind = 0; kind <= static_cast<int>(MoneyType::Health); ++kind)
        EXPECT_NE(table->GetMoneyData(static_cast<MoneyType>(kind)), nullptr) << kind;
    EXPECT_TRUE(table->GetMoneyData(MoneyType::Ticket)->particleSystem.Empty());

    Object& effects = *menu.Find("Effects");
    // One child, InGameParticles, is there from the start; the others are flights.
    auto flying = [&] { return static_cast<int>(effects.ChildCount()) - 1; };
    auto* flights = GameCurrencyGoalAnimManager::Instance();
    flights->CreateNonGameCurrencyAnimation(MoneyType::Coin, {0, 0, 0}, 1.0f, 0.1f, 8);
    // Flights leave 0.1 s apart, the eighth at 0.7 s. After 43 frames, about 0.72 s, it is on its
    // way and the first, which needs 1 s, has not landed.
    Frames(43);  // eight flights over 0.7 s
    EXPECT_EQ(flying(), 8);
    // 103 frames are about 1.72 s, just after the last landing at 0.7 + 1.0 = 1.7 s.
    Frames(60);
    EXPECT_EQ(flying(), 0);
    flights->CreateNonGameCurrencyAnimation(MoneyType::Health, {0, 0, 0}, 1.0f, 0.1f, 8);
    flights->CreateNonGameCurrencyAnimation(MoneyType::Ticket, {0, 0, 0}, 1.0f, 0.1f, 8);  // no particle
    Frames(30);
    // Half a second would have sent off several coins, but Health sends a single symbol although 8
    // were asked for, and Ticket none.
    ASSERT_EQ(flying(), 1);
    EXPECT_GT(effects.Child(1).WorldPosition().x, 100);  // on its way to the energy bar
}

TEST_F(MoneyTest, WithoutItsTableTheManagerFindsNothing) {
    // Set before the scene is built, so the manager already meets the folder without a table when
    // it wakes.
    engine::Assets::SetRoot(GRILLMONT_SOURCE_DIR "/tests");  // a folder without the table
    Object& holder = Build(R"(<Object name="Table"><MoneyTypeUIManager/></Object>)");
    scene->Activate();
    EXPECT_EQ(holder.Get<MoneyTypeUIManager>()->GetMoneyData(MoneyType::Coin), nullptr);
}

}  // namespace
