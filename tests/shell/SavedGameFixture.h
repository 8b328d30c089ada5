#pragma once
// The shell's test scene with a fresh save, the game's terms and its sound bank on a silent
// device: for start-up, story, settings, sound and developer options.

#include <cstdlib>

#include "../engine/storage/TempFolder.h"
#include "ShellFixture.h"
#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/storage/Preferences.h"
#include "engine/text/Localization.h"

namespace shell::testing {

class SavedGameTest : public ShellTest {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        ShellTest::SetUp();
        engine::Assets::SetRoot(GRILLMONT_SOURCE_DIR "/assets");
        engine::Localization::LoadTerms();
        engine::Localization::SetLanguage("English");
        engine::Audio::Reset();
        engine::Audio::Install();
        engine::Audio::LoadBank();
        ASSERT_EQ(engine::Preferences::Open(folder.Path().string()), engine::Preferences::OpenResult::Opened);
    }
    void TearDown() override {
        ShellTest::TearDown();
        engine::Preferences::Close();
        engine::Audio::Reset();
        engine::Localization::Clear();
    }
    // The scene now active, after the loads of the frames so far.
    static std::string ActiveScene() { return engine::Scenes::Active()->Name(); }

    testing_support::TempFolder folder{"grillmont-shell"};
};

}  // namespace shell::testing
