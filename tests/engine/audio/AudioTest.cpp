/*
 * Drives the audio system with the game's own sound bank, either with no device or on SDL's dummy
 * driver, which needs no hardware. Without a device, events, switches and parameters still work
 * and can be tested alone; with the dummy, SDL_mixer's channels show what plays, fades or is held.
 * Sounds are posted by event name, optionally on an emitter, and the id that comes back is used to
 * follow them. Engine frames let fades run out, and captured log lines reveal warnings that the
 * error count leaves out.
 */
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioEmitter.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/scene/SceneFiles.h"

using namespace engine;

namespace {

constexpr double kFrame = 1.0 / 60;

// Runs against the game's own bank and sound files, on the given SDL audio driver.
class AudioTest : public ::testing::Test {
protected:
    // Takes the place of SetUp because each test picks its driver. SDL reads the variable when
    // audio is opened, so it must be set before that, and the resets clear what an earlier test
    // left in the global state.
    void Start(const char* driver) {
        setenv("SDL_AUDIODRIVER", driver, 1);
        Engine::Reset();
        Audio::Reset();
        Log::ResetCounts();
        // Set before Install so that lines logged while audio starts are caught too. The listener
        // captures this fixture, which is why TearDown has to remove it.
        Log::SetListener([this](Log::Level, std::string_view line) { lines.emplace_back(line); });
        Assets::SetRoot(GRILLMONT_SOURCE_DIR "/assets");
        Audio::Install();
        Audio::LoadBank();
        scene.Activate();
    }
    void TearDown() override {
        // The scene goes first, while the engine and audio that its components use are still set
        // up.
        scene.Unload();
        Engine::Reset();
        Audio::Reset();
        Log::SetListener(nullptr);
    }

    // Counts lines rather than occurrences, so a text found twice in one line counts once.
    int LinesWith(std::string_view text) const {
        return static_cast<int>(std::count_if(
            lines.begin(), lines.end(), [&](const std::string& line) { return line.find(text) != std::string::npos; }));
    }

    Object& BuildFromXml(const std::string& xml) {
        return SceneFiles::Build(ParseXml(xml, "Scenes/Menu.xml"), scene.Root());
    }

    std::vector<std::string> lines;
    Scene scene{"Audio"};
};

TEST_F(AudioTest, WithoutADeviceEverythingRunsSilentlyAndSaysSoOnce) {
    // SDL has no driver of this name, so opening the device fails and the silent mode takes over.
    Start("none");
    EXPECT_TRUE(Audio::Silent());
    EXPECT_FALSE(Audio::Open());
    Object& menu =
        BuildFromXml(R"(<Object name="Menu"><AudioEmitter event="PanloreMusic" transitionMs="300"/></Object>)");
    Object& button = scene.Root().AddChild("Button");
    // A silent post still gives an id, so callers need no special case for a missing device.
    EXPECT_NE(Audio::Post("ButtonClick", &button), 0u);
    Audio::SetSwitch("Level", "Italian", &menu);
    EXPECT_NE(Audio::Post("PanloreMusic", &menu), 0u);  // no Italian music: the general tune
    // This event only stops things and starts no sound of its own, hence no id.
    EXPECT_EQ(Audio::Post("Stop_Music"), 0u);
    Audio::PauseAll();
    Audio::Suspend();
    Audio::Resume();
    Audio::ResumeAll();
    Audio::SetParameter("MX_Volume", 40);
    Audio::StopAll(200);
    for (int frame = 0; frame < 10; ++frame) Engine::Frame(kFrame);
    // Taking away the emitters of posted sounds must pass without an error even when nothing was
    // ever audible.
    menu.SetActive(false);
    Destroy(button);
    Engine::Frame(kFrame);
    EXPECT_EQ(Log::ErrorCount(), 0);
    EXPECT_EQ(LinesWith("runs silently"), 1);
    const uint32_t bank = Audio::BankId();
    EXPECT_NE(bank, 0u);
    // Reset drops the bank as well, so the equal identifier further down comes from loading it
    // anew.
    Audio::Reset();
    EXPECT_EQ(Audio::BankId(), 0u);
    Audio::LoadBank();
    EXPECT_EQ(Audio::BankId(), bank);  // the same file, the same identifier
}

TEST_F(AudioTest, ParametersDriveTheirBusVolumes) {
    Start("none");
    EXPECT_FLOAT_EQ(Audio::BusVolume(Bus::Music), 1);
    // Parameters run from 0 to 100 and volumes from 0 to 1, so 50 gives 0.5.
    Audio::SetParameter("MX_Volume", 50);
    EXPECT_FLOAT_EQ(Audio::BusVolume(Bus::Music), 0.5f);
    EXPECT_FLOAT_EQ(Audio::BusVolume(Bus::Sfx), 1);
    Audio::SetParameter("MX_Volume", 5000);  // beyond the range counts as full
    EXPECT_FLOAT_EQ(Audio::BusVolume(Bus::Music), 1);
    // Below the range is held at 0, just as 5000 was held at full.
    Audio::SetParameter("SFX_Volume", -3);
    EXPECT_FLOAT_EQ(Audio::BusVolume(Bus::Sfx), 0);
    EXPECT_FLOAT_EQ(Audio::BusVolume(Bus::Ui), 1);  // its own parameter, untouched
    Audio::SetParameter("Game_Or_Menu", 100);       // drives no bus
    EXPECT_FLOAT_EQ(Audio::Parameter("Game_Or_Menu"), 100);
    EXPECT_FLOAT_EQ(Audio::BusVolume(Bus::Music), 1);
}

TEST_F(AudioTest, SwitchesHoldPerEmitterOverTheGlobalValue) {
    Start("none");
    Object& station = scene.Root().AddChild("Station");
    Object& other = scene.Root().AddChild("Other");
    EXPECT_EQ(Audio::Switch("Mood", &station), "Happy");  // the bank's default
    Audio::SetSwitch("Mood", "Annoyed");
    // A lookup asks for the emitter's own value first, then the global one, then the bank's
    // default. Station therefore keeps Angry while the other object, which has none, gets Annoyed.
    Audio::SetSwitch("Mood", "Angry", &station);
    EXPECT_EQ(Audio::Switch("Mood", &station), "Angry");
    EXPECT_EQ(Audio::Switch("Mood", &other), "Annoyed");
    EXPECT_EQ(Audio::Switch("Mood"), "Annoyed");
    Audio::SetSwitch("Mood", "Furious", &station);  // not a value of the group: ignored, with a warning
    EXPECT_EQ(Audio::Switch("Mood", &station), "Angry");
    EXPECT_EQ(LinesWith("has no value \"Furious\""), 1);
    EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(AudioTest, SceneFilesMayNameOnlyTheBanksEvents) {
    Start("none");
    EXPECT_NO_THROW(
        BuildFromXml(R"(<Object name="A"><AudioEmitter event="Stop_Music" playOnEnable="false"/></Object>)"));
    try {
        BuildFromXml("<Object name='B'>\n<AudioEmitter event='Nope'/></Object>");
        ADD_FAILURE() << "loaded an unknown event";
    } catch (const LoadError& error) {
        EXPECT_NE(std::string(error.what()).find("Scenes/Menu.xml:2: unknown sound \"Nope\""), std::string::npos)
            << error.what();
    }
    // From code an unknown name only logs a warning and returns 0, whereas in a scene file it
    // stops the loading.
    EXPECT_EQ(Audio::Post("Nope"), 0u);
    EXPECT_EQ(LinesWith("unknown sound event \"Nope\""), 1);
}

// Sounds decode when they first play, so a broken file would only be heard missing in play.
TEST_F(AudioTest, EveryFileOfTheGamesBankDecodes) {
    Start("dummy");
    // The mixer needs an open device here, as it converts a chunk to the device's format while
    // loading.
    ASSERT_FALSE(Audio::Silent());
    ASSERT_NE(Audio::Bank(), nullptr);
    for (const std::string& file : Audio::Bank()->Files()) {
        const std::optional<std::string> bytes = Assets::Read(file);
        // A missing file ends the test at once, as there are no bytes to go on with; one that
        // fails to decode is reported and the loop continues.
        ASSERT_TRUE(bytes) << file;
        // SDL reads straight from the string without copying, so bytes must outlive the call. The
        // final 1 makes the mixer close the stream.
        Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1);
        EXPECT_NE(chunk, nullptr) << file << ": " << Mix_GetError();
        Mix_FreeChunk(chunk);
    }
}

TEST_F(AudioTest, OnADeviceMusicCrossFadesAndEmittersStopTheirOwnSounds) {
    Start("dummy");
    ASSERT_FALSE(Audio::Silent());
    Object& menu = BuildFromXml(R"(<Object name="Menu"><AudioEmitter event="PanloreMusic"/></Object>)");
    // The emitter posted its event on activation by itself; this is the id it kept.
    const PlayingId first = menu.Get<AudioEmitter>()->Playing();
    EXPECT_TRUE(Audio::IsPlaying(first));
    EXPECT_EQ(Audio::PlayingFile(first), "sound/music/menu.ogg");

    // Posted without an emitter, so it belongs to no object and outlives the menu's deactivation
    // below.
    const PlayingId second = Audio::Post("PanloreMusic");
    EXPECT_TRUE(Audio::IsPlaying(first));  // fading out under the new one
    EXPECT_TRUE(Audio::IsPlaying(second));

    Object& station = scene.Root().AddChild("Station");
    const PlayingId pop = Audio::Post("IngredientInPlate", &station);
    const PlayingId click = Audio::Post("ButtonClick", &station);
    EXPECT_TRUE(Audio::PlayingFile(pop).starts_with("sound/sfx/pop"));
    Audio::StopEvent("IngredientInPlate", &menu);  // another emitter's: nothing to stop
    EXPECT_TRUE(Audio::IsPlaying(pop));
    // Stops by event and emitter together: the click on the same station is untouched and needs
    // its own Stop.
    Audio::StopEvent("IngredientInPlate", &station);
    EXPECT_FALSE(Audio::IsPlaying(pop));
    Audio::Stop(click);
    EXPECT_FALSE(Audio::IsPlaying(click));

    menu.SetActive(false);  // the emitter stops its music; the global one plays on
    EXPECT_FALSE(Audio::IsPlaying(first));
    EXPECT_TRUE(Audio::IsPlaying(second));
    Audio::FinishDecoding();
    EXPECT_TRUE(Audio::IsPlaying(second));
    Audio::Post("Stop_Music");
    // 30 frames are 0.5 s, and with the next ten it is 0.67 s; the stop's fade has to end between
    // the two.
    for (int frame = 0; frame < 30; ++frame) Engine::Frame(kFrame);
    EXPECT_TRUE(Audio::IsPlaying(second));  // still fading
    for (int frame = 0; frame < 10; ++frame) Engine::Frame(kFrame);
    EXPECT_FALSE(Audio::IsPlaying(second));
    EXPECT_EQ(Log::ErrorCount(), 0);
}

// Music is decoded on a worker and starts when its samples come; what was done to it meanwhile holds.
TEST_F(AudioTest, MusicStoppedOrHeldBeforeItsSamplesComeStaysSo) {
    Start("dummy");
    ASSERT_FALSE(Audio::Silent());
    const PlayingId stopped = Audio::Post("Intro_01");
    // Nothing is audible yet that could fade, so the stop counts at once despite its 500 ms.
    Audio::Stop(stopped, 500);
    EXPECT_FALSE(Audio::IsPlaying(stopped));
    const PlayingId held = Audio::Post("MG_Ambiance");
    Audio::PauseEvent("MG_Ambiance");
    EXPECT_TRUE(Audio::IsPaused(held));
    // Waits for the worker, so the samples of both pieces have come and would start now if the
    // stop or the hold had been forgotten.
    Audio::FinishDecoding();
    Engine::Frame(kFrame);
    EXPECT_FALSE(Audio::IsPlaying(stopped));
    EXPECT_TRUE(Audio::IsPlaying(held));
    // -1 asks about every channel, and a paused channel still counts as playing. One playing and
    // one paused is the held piece alone.
    EXPECT_EQ(Mix_Playing(-1), 1);
    EXPECT_EQ(Mix_Paused(-1), 1);
    Audio::ResumeEvent("MG_Ambiance");
    EXPECT_EQ(Mix_Paused(-1), 0);
    Audio::StopAll();
    EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(AudioTest, ManyEffectsAtOnceTakeTheOldestChannelsAndPausingHoldsThem) {
    Start("dummy");
    ASSERT_FALSE(Audio::Silent());
    Audio::PauseAll();  // so that none ends on its own while the test runs
    std::vector<PlayingId> ids;
    ids.reserve(40);
    // With 22 channels for effects, the last 18 of the 40 posts each push out the oldest sound, so
    // the first id is gone and the newest remains.
    for (int i = 0; i < 40; ++i) ids.push_back(Audio::Post("CurrencyEarn"));
    const auto playing = std::count_if(ids.begin(), ids.end(), [](PlayingId id) { return Audio::IsPlaying(id); });
    EXPECT_EQ(playing, 22);  // every channel but the two kept for music
    EXPECT_FALSE(Audio::IsPlaying(ids.front()));
    EXPECT_TRUE(Audio::IsPlaying(ids.back()));
    const PlayingId music = Audio::Post("PanloreMusic");
    EXPECT_TRUE(Audio::IsPlaying(music));  // effects never take the music's channel
    Audio::ResumeAll();
    Audio::StopAll();
    // The negated "or" requires that both have stopped.
    EXPECT_FALSE(Audio::IsPlaying(ids.back()) || Audio::IsPlaying(music));
    EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(AudioTest, PausingAnEventHoldsOnlyItsOwnSoundsUntilItIsResumed) {
    Start("dummy");
    ASSERT_FALSE(Audio::Silent());
    Object& kitchen = scene.Root().AddChild("Kitchen");
    Object& counter = scene.Root().AddChild("Counter");
    // One event on two emitters gives two sounds, which lets the test tell a pause by emitter from
    // a pause by name.
    const PlayingId here = Audio::Post("Pour_Liquid_Loop", &kitchen);
    const PlayingId there = Audio::Post("Pour_Liquid_Loop", &counter);

    Audio::PauseEvent("Pour_Liquid_Loop", &kitchen, 200);
    // The sound counts as paused from the call on, not only when its fade of 200 ms, or 12 frames,
    // is over.
    EXPECT_TRUE(Audio::IsPaused(here));
    EXPECT_FALSE(Audio::IsPaused(there));
    for (int frame = 0; frame < 30; ++frame) Engine::Frame(kFrame);
    EXPECT_TRUE(Audio::IsPlaying(here));  // held, not stopped, after its fade
    Audio::PauseAll();
    Audio::ResumeAll();  // resuming everything leaves a held sound held
    EXPECT_TRUE(Audio::IsPaused(here));

    Audio::ResumeEvent("Pour_Liquid_Loop", &kitchen, 200);
    EXPECT_FALSE(Audio::IsPaused(here));
    Audio::PauseEvent("Pour_Liquid_Loop");  // no emitter: everywhere
    EXPECT_TRUE(Audio::IsPaused(here) && Audio::IsPaused(there));
    Audio::Post("Stop_Pour_Liquid_Loop", &counter);  // a held sound still stops, after the stop's fade
    // 20 frames are a third of a second, enough for the stop's fade. The kitchen's sound stays,
    // because the stop was posted on the counter.
    for (int frame = 0; frame < 20; ++frame) Engine::Frame(kFrame);
    EXPECT_FALSE(Audio::IsPlaying(there));
    EXPECT_TRUE(Audio::IsPlaying(here));
    Audio::StopAll();
    EXPECT_EQ(Log::ErrorCount(), 0);
}

}  // namespace
