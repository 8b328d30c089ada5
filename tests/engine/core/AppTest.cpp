/*
 * Tests the application-wide settings and services: language, opening links, pause notices,
 * quitting, frame rate and screen sleep. These are static and outlive a single test, so the
 * fixture resets the engine before and after and puts the link opener back. The link tests replace
 * either the opener function or the program found through PATH.
 */
#include "engine/core/App.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "../storage/TempFolder.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

using namespace engine;
using testing_support::TempFolder;

namespace {

class AppTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Reset(); }
    void TearDown() override {
        // The opener set by a test captures that test's local variables by reference, so it must
        // not stay installed after the test returns.
        App::SetUrlOpener(nullptr);
        Engine::Reset();
    }
};

TEST_F(AppTest, LanguageComesFromTheEnvironmentUnlessTheDriverSetsIt) {
    setenv("LANG", "de_DE.UTF-8", 1);
    // LC_ALL and LC_MESSAGES outrank LANG, so a value inherited from the machine would hide the
    // German setting.
    unsetenv("LC_MESSAGES");
    unsetenv("LC_ALL");
    EXPECT_EQ(App::LanguageCode(), "de");
    EXPECT_EQ(App::LanguageName(), "German");
    setenv("LC_ALL", "tr_TR.UTF-8", 1);
    EXPECT_EQ(App::LanguageName(), "Turkish");
    // LC_ALL still says Turkish here, which shows that a locale set by the driver wins over the
    // environment.
    App::SetLocale("ja");
    EXPECT_EQ(App::LanguageName(), "Japanese");

    struct Case {
        const char* locale;
        const char* code;
    };
    // The code is the part before the first "_" or "-" in lower case, so "KO-kr" gives "ko".
    // Locales that name no language count as English.
    for (auto [locale, code] : {Case{"pt_BR.UTF-8", "pt"}, Case{"sr_RS@latin", "sr"}, Case{"C", "en"},
                                Case{"POSIX", "en"}, Case{"", "en"}, Case{"KO-kr", "ko"}}) {
        EXPECT_EQ(App::LanguageOfLocale(locale), code) << locale;
    }
    EXPECT_EQ(App::NameOfLanguage("xx"), "Unknown");
}

TEST_F(AppTest, OnlyWebAndMailLinksOpen) {
    std::vector<std::string> opened;
    App::SetUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    for (const char* good : {"https://grillmont.example/support", "HTTP://example.org", "mailto:help@example.org"})
        EXPECT_TRUE(App::OpenUrl(good)) << good;
    for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "ftp://example.org", "https://", "",
                            "https://example.org/a b", "https://example.org/\n--help", "xdg-open"})
        EXPECT_FALSE(App::OpenUrl(bad)) << bad;
    // Three links were accepted, so the refused ones never got as far as the opener.
    EXPECT_EQ(opened.size(), 3u);
}

TEST_F(AppTest, OpenerGetsTheLinkAsOneArgumentWithNoShell) {
    TempFolder folder("app-open");
    const std::string record = folder / "arguments";
    // The script writes the argument count and then each argument, all followed by "|". It fills a
    // side file and renames it, so the record is complete once it exists. The mv needs its full
    // path because PATH will hold nothing but the test's folder.
    const std::string opener = folder.Write("bin/xdg-open", "#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > " + record +
                                                                ".part\n/bin/mv " + record + ".part " + record + "\n");
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", (folder.Path() / "bin").c_str(), 1);

    // If a shell read this link, it would split it at the semicolon and create the "pwned" file.
    const std::string url = "https://example.org/?a=1;touch${IFS}" + (folder / "pwned") + "&b=$(id)'\"";
    ASSERT_TRUE(App::OpenUrl(url));
    setenv("PATH", path.c_str(), 1);
    // The opener is a process of its own and may finish after OpenUrl returns; the wait ends after
    // about five seconds.
    for (int i = 0; i < 500 && !std::filesystem::exists(record); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(TempFolder::ReadAll(record), "1|" + url + "|");
    EXPECT_FALSE(std::filesystem::exists(folder / "pwned"));
}

// Counts the pause notices it hears.
class PauseListener : public Component {
public:
    int heard = 0;
    void OnPause(bool) { ++heard; }

protected:
    // Nothing here removes the handler again: the event has to drop it when the component dies.
    void Awake() override { App::Paused.Add(this, &PauseListener::OnPause); }
};

TEST_F(AppTest, NoticesReachOnlyActiveComponentsAndDieWithThem) {
    Scene scene("Test");
    Object& object = scene.Root().AddChild("Listener");
    auto& listener = object.Add<PauseListener>();
    scene.Activate();
    App::Paused.Raise(true);
    EXPECT_EQ(listener.heard, 1);
    object.SetActive(false);
    App::Paused.Raise(false);
    EXPECT_EQ(listener.heard, 1);
    Destroy(object);
    // Destroy takes effect at the end of a frame. The listener reference is dead from here on and
    // must not be read.
    Engine::Frame(1.0 / 60);
    App::Paused.Raise(true);
    EXPECT_EQ(App::Paused.Count(), 0u);
}

TEST_F(AppTest, SettingsReachTheEngine) {
    App::Quit();
    EXPECT_TRUE(Engine::QuitRequested());
    App::SetTargetFrameRate(30);
    EXPECT_EQ(Time::TargetFrameRate(), 30);
    std::vector<bool> changes;
    App::ScreenSleepChanged.Add([&](bool maySleep) { changes.push_back(maySleep); });
    App::SetScreenMaySleep(false);
    // Repeating the current value raises no notice, so three calls leave two changes.
    App::SetScreenMaySleep(false);
    App::SetScreenMaySleep(true);
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));
    EXPECT_EQ(App::Version(), GRILLMONT_VERSION);
}

}  // namespace
