#include "shell/warnings/WarningPopupManager.h"

#include "../ShellFixture.h"
#include "shell/menus/MenuSystem.h"
#include "shell/menus/PopUpMenu.h"

using namespace shell;

namespace {

// The warning popup under a menu canvas, with two warnings and two windows of one name.
class WarningPopupManagerTest : public shell::testing::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        engine::Object& canvas = Root().AddChild("MenuCanvas");
        canvas.Add<engine::Canvas>();
        menus = &canvas.Add<MenuSystem>();
        canvas.AddChild("MapsMenu").Add<MenuScreen>();
        engine::Object& holder = canvas.AddChild("WarningPopupHolder");
        popup = &holder.AddChild("WarningPopup");
        popup->Add<PopUpMenu>();
        auto& warnings = holder.Add<WarningPopupManager>();
        for (const char* name : {"NoVideoPopup", "NoDiamondPopupMenu", "Twin", "Twin"})
            warnings.warningScreens.emplace_back(&popup->AddChild(name));
        Frame();
    }
    std::string Shown() {
        std::string shown;
        for (size_t i = 0; i < popup->ChildCount(); ++i)
            if (popup->Child(i).ActiveSelf()) shown += (shown.empty() ? "" : " ") + popup->Child(i).Name();
        return shown;
    }
    static WarningPopupManager& Warnings() { return *WarningPopupManager::Instance(); }

    MenuSystem* menus = nullptr;
    engine::Object* popup = nullptr;
};

TEST_F(WarningPopupManagerTest, AWarningOpensThePopupWithOnlyItsWindow) {
    EXPECT_EQ(Shown(), "");
    Warnings().ShowWarningByName("NoDiamondPopupMenu");
    Seconds(0.6);
    EXPECT_TRUE(popup->ActiveSelf());
    EXPECT_EQ(Shown(), "NoDiamondPopupMenu");

    // A second warning switches the window inside the open popup and stacks nothing.
    Warnings().ShowWarningByName("NoVideoPopup");
    EXPECT_EQ(Shown(), "NoVideoPopup");
    Warnings().CloseWindow();
    Seconds(1.1);
    EXPECT_FALSE(popup->ActiveSelf());
    EXPECT_EQ(menus->CurrentScreen(false)->GetObject().Name(), "MapsMenu");
}

TEST_F(WarningPopupManagerTest, WindowsAreChosenByNameAlone) {
    Warnings().ShowWarningByName("Twin");
    EXPECT_EQ(Shown(), "Twin Twin");
    Seconds(0.6);
    Warnings().ShowWarningByName("NoSuchWarning");
    EXPECT_EQ(Shown(), "");
    EXPECT_TRUE(popup->ActiveSelf());  // the popup stays open, empty
}

}  // namespace
