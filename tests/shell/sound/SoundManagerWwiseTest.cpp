/*
 * Checks how the sound manager turns numbers into audio switches, parameters and event names, and
 * how a station's holder keeps count of the sounds it started. The manager claims the shared
 * Instance when its component is added, and the tests then read the result back through the static
 * Audio calls. Switches are kept per object, so they are looked up with the object the manager
 * sits on.
 */
#include "shell/sound/SoundManagerWwise.h"

#include "../SavedGameFixture.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioEmitter.h"
#include "shell/sound/SoundEffectHolder.h"

using namespace shell;
using engine::Audio;

namespace {

class SoundManagerWwiseTest : public shell::testing::SavedGameTest {
protected:
    // Adding the component to an active object wakes it at once, so Instance, bank and switches
    // are ready when this returns. A second call in one test would create a second manager, which
    // does not replace the first.
    SoundManagerWwise& Manager() { return Root().AddChild("Sound").Add<SoundManagerWwise>(); }
};

TEST_F(SoundManagerWwiseTest, WakingSetsTheStartingSwitchesOnItsOwnObject) {
    auto& sound = Manager();
    const auto* object = &sound.GetObject();
    EXPECT_EQ(SoundManagerWwise::Instance.Get(), &sound);
    EXPECT_EQ(Audio::Switch("Level", object), "General");
    EXPECT_EQ(Audio::Switch("Customer", object), "Female");
    EXPECT_EQ(Audio::Switch("Mood", object), "Happy");
}

TEST_F(SoundManagerWwiseTest, NumbersOutsideTheSwitchTablesChangeNothing) {
    auto& sound = Manager();
    const auto* object = &sound.GetObject();
    sound.SwitchTheAudio(3);
    sound.SwitchTheStatus(2);
    // Levels run from 0 to 7, so 8 is the first number past the end; moods end at 2. The rejected
    // calls must leave Sushi and Angry from the two valid calls above.
    sound.SwitchTheAudio(8);
    sound.SwitchTheAudio(-1);
    sound.SwitchTheStatus(-1);
    sound.SwitchTheStatus(3);
    EXPECT_EQ(Audio::Switch("Level", object), "Sushi");
    EXPECT_EQ(Audio::Switch("Mood", object), "Angry");
    sound.SwitchTheAudio(7);
    EXPECT_EQ(Audio::Switch("Level", object), "Nature");
}

TEST_F(SoundManagerWwiseTest, VolumeLevelsFromZeroToOneBecomeTheBanksHundreds) {
    auto& sound = Manager();
    sound.SetMusicLvl(0.3f);
    sound.SetSfxLvl(0.55f);
    EXPECT_NEAR(Audio::Parameter("MX_Volume"), 30, 1e-4);
    EXPECT_NEAR(Audio::Parameter("SFX_Volume"), 55, 1e-4);
    EXPECT_NEAR(Audio::Parameter("UI_Volume"), 55, 1e-4);
    // The bus keeps the level in its 0 to 1 form, while the bank parameters get it times 100: 0.3
    // becomes 30.
    EXPECT_NEAR(Audio::BusVolume(engine::Bus::Music), 0.3f, 1e-4);
}

TEST_F(SoundManagerWwiseTest, StoryEventsTakeAtLeastTwoDigitsAndAllExistInTheBank) {
    // The number is padded with zeros to two digits and never cut: 1 gives 01, 100 stays 100.
    EXPECT_EQ(SoundManagerWwise::StoryEventName(1), "Intro_01");
    EXPECT_EQ(SoundManagerWwise::StoryEventName(12), "Intro_12");
    EXPECT_EQ(SoundManagerWwise::StoryEventName(100), "Intro_100");
    auto& sound = Manager();
    for (int index = 1; index <= 5; ++index) {
        const auto* event = Audio::Bank()->FindEvent(SoundManagerWwise::StoryEventName(index));
        EXPECT_NE(event, nullptr) << index;
    }
    EXPECT_NE(Audio::Bank()->FindStop(SoundManagerWwise::story_stop), nullptr);
    sound.PlayStorySound(1, &sound.GetObject());
    EXPECT_EQ(engine::Log::EngineErrorCount(), 0);
}

TEST_F(SoundManagerWwiseTest, ASecondManagerKeepsTheFirstAndDestroysItsOwnObjectAfterSettingItsSwitches) {
    auto& first = Manager();
    auto& secondObject = Root().AddChild("Second");
    auto& second = secondObject.Add<SoundManagerWwise>();
    EXPECT_EQ(SoundManagerWwise::Instance.Get(), &first);
    // Read before the next frame, because the second object still exists until then.
    EXPECT_EQ(Audio::Switch("Customer", &secondObject), "Female");
    // The bank is loaded once; both note the same identifier of it.
    EXPECT_NE(first.BankID(), 0u);
    EXPECT_EQ(second.BankID(), first.BankID());
    // The reference turns false once its object is destroyed, so it can be tested where a plain
    // pointer would dangle.
    engine::Ref<engine::Object> doomed(&secondObject);
    Frame();
    EXPECT_FALSE(doomed);
    EXPECT_EQ(SoundManagerWwise::Instance.Get(), &first);
}

TEST_F(SoundManagerWwiseTest, AStationListsEachSoundItStartsAndStopsThemAll) {
    auto& station = Root().AddChild("Grill");
    auto& emitterObject = station.AddChild("Sizzle");
    auto& emitter = emitterObject.Add<engine::AudioEmitter>();
    emitter.event.value = "Meat_Cook";
    // With automatic play off, the holder is the only one to start this emitter.
    emitter.playOnEnable = false;
    auto& holder = station.Add<SoundEffectHolder>();
    holder.CustomSounds.push_back({"sizzle", engine::Ref<engine::AudioEmitter>(&emitter)});
    holder.PlayCustomSound("unknown");
    EXPECT_EQ(holder.PlayedCount(), 0u);
    holder.PlayCustomSound("sizzle");
    // The same emitter is listed a second time, once per start, so the count is 2 and StopSound
    // below takes away one entry, not both.
    holder.PlaySound(engine::Ref<engine::AudioEmitter>(&emitter));
    EXPECT_EQ(holder.PlayedCount(), 2u);
    holder.StopSound(engine::Ref<engine::AudioEmitter>(&emitter));
    EXPECT_EQ(holder.PlayedCount(), 1u);
    holder.PlaySound(engine::Ref<engine::AudioEmitter>(&emitter));
    holder.StopSounds();
    EXPECT_EQ(holder.PlayedCount(), 0u);
    // An empty reference is ignored and adds no entry.
    holder.PlaySound({});
    EXPECT_EQ(holder.PlayedCount(), 0u);
}

}  // namespace
