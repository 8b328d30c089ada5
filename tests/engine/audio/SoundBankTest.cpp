/*
 * Checks that a sound bank written as XML turns into events, stops, switches and parameters, and
 * that the bank then picks the right file to play. Every test passes its XML through one helper,
 * which adds the root element and answers file lookups from a fixed set. The first two tests look
 * at the parsed bank and at the error texts. The last two call Choose, whose answer can depend on
 * earlier calls for the same event.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/audio/SoundBank.h"
#include "engine/core/Node.h"

using namespace engine;

namespace {

// The paths carry the "sound/" prefix because lookups happen after the folder is put in front of
// the name in the XML: "a.ogg" is looked up as "sound/a.ogg".
const std::set<std::string> kFiles = {"sound/menu.ogg", "sound/beach.ogg", "sound/a.ogg", "sound/b.ogg", "sound/c.ogg"};

SoundBank Parse(const std::string& body) {
    return SoundBank::Parse("<SoundBank>\n" + body + "</SoundBank>", "sound/bank.xml", "sound/",
                            [](const std::string& path) { return kFiles.contains(path); });
}

const std::string kLevels = "<Switch group='Level' values='General Beach Swamp'/>\n";

TEST(SoundBankTest, ReadsEventsCasesStopsAndParameters) {
    SoundBank bank = Parse(kLevels + R"(<Parameter name="MX_Volume" bus="music" value="80"/>
<Event name="Music" bus="music" loop="true" fadeIn="500" switch="Level">
  <Case value="General" file="menu.ogg"/>
  <Case value="Beach"><Sound file="beach.ogg"/></Case>
</Event>
<Event name="Pop" bus="ui" volume="0.5" file="a.ogg"><Sound file="b.ogg"/></Event>
<Stop name="Stop_Music" event="Music" fade="300" scope="global"/>
)");
    const SoundEvent* music = bank.FindEvent("Music");
    ASSERT_TRUE(music);
    EXPECT_EQ(music->bus, Bus::Music);
    EXPECT_TRUE(music->loop);
    EXPECT_EQ(music->fadeInMs, 500);
    EXPECT_EQ(music->cases.size(), 2u);
    EXPECT_EQ(music->where, "sound/bank.xml:4");
    const SoundEvent* pop = bank.FindEvent("Pop");
    // An event without a switch keeps its files in a single case. The one from the file attribute
    // comes before those of the nested Sound elements.
    EXPECT_EQ(pop->cases.at(0).files, (std::vector<std::string>{"sound/a.ogg", "sound/b.ogg"}));
    EXPECT_FLOAT_EQ(pop->volume, 0.5f);
    const StopEvent* stop = bank.FindStop("Stop_Music");
    ASSERT_TRUE(stop);
    EXPECT_EQ(stop->target, "Music");
    EXPECT_TRUE(stop->global);
    // Knows answers for stops as well as events, and tells upper from lower case.
    EXPECT_TRUE(bank.Knows("Stop_Music") && bank.Knows("Pop") && !bank.Knows("pop"));
    EXPECT_EQ(bank.FindSwitch("Level")->initial, "General");
    EXPECT_FLOAT_EQ(bank.FindParameter("MX_Volume")->initial, 80);
    // Four different files are named: menu, beach, a and b.
    EXPECT_EQ(bank.Files().size(), 4u);
}

TEST(SoundBankTest, BadBanksNameFileLineAndCause) {
    struct Case {
        std::string body, message;
    };
    const Case cases[] = {
        {"<Event name='A' file='missing.ogg'/>\n", "bank.xml:2: unknown sound file \"sound/missing.ogg\""},
        {kLevels + "<Event name='A' switch='Level'>\n<Case value='Moon' file='a.ogg'/></Event>\n",
         "bank.xml:4: unknown value \"Moon\" of switch \"Level\""},
        {"<Event name='A' switch='Weather' file='a.ogg'/>\n", "bank.xml:2: unknown switch \"Weather\""},
        {"<Event name='A' bus='voice' file='a.ogg'/>\n", "bank.xml:2: unknown bus \"voice\""},
        {"<Event name='A' volum='1' file='a.ogg'/>\n", "bank.xml:2: <Event> has no attribute \"volum\""},
        {"<Event name='A'/>\n", "bank.xml:2: event \"A\" plays no file"},
        {"<Event name='A' file='a.ogg'/>\n<Event name='A' file='b.ogg'/>\n", "bank.xml:3: \"A\" is defined twice"},
        {"<Stop name='S' event='Nothing'/>\n", "bank.xml:2: stop \"S\" names unknown event \"Nothing\""},
        {"<Parameter name='P' min='10' max='0'/>\n", "bank.xml:2: \"max\" must be above \"min\""},
        {"<Sound file='a.ogg'/>\n", "bank.xml:2: <SoundBank> has no element <Sound>"},
        {"<Event name='A' file='a.ogg'>\n", "malformed XML"},
    };
    for (const auto& testCase : cases) {
        try {
            Parse(testCase.body);
            ADD_FAILURE() << "parsed: " << testCase.body;
        } catch (const LoadError& error) {
            // Looks for a part of the message, since the full text begins with the folder, as in
            // "sound/bank.xml:2".
            EXPECT_NE(std::string(error.what()).find(testCase.message), std::string::npos) << error.what();
        }
    }
}

TEST(SoundBankTest, SwitchValuePicksTheCaseAndUnknownValuesTakeTheDefault) {
    // Music has a file of its own beside its cases, which serves the values that have no case.
    // Strict and Fallback have none, so for them the switch's initial value decides.
    SoundBank bank = Parse(kLevels + R"(<Event name="Music" switch="Level" file="c.ogg">
  <Case value="General" file="menu.ogg"/>
  <Case value="Beach" file="beach.ogg"/>
</Event>
<Event name="Strict" switch="Level"><Case value="Beach" file="beach.ogg"/></Event>
<Event name="Fallback" switch="Level"><Case value="General" file="menu.ogg"/></Event>
)");
    const SoundEvent& music = *bank.FindEvent("Music");
    EXPECT_EQ(*bank.Choose(music, "Beach"), "sound/beach.ogg");
    EXPECT_EQ(*bank.Choose(music, "General"), "sound/menu.ogg");
    EXPECT_EQ(*bank.Choose(music, "Swamp"), "sound/c.ogg");  // no case of its own
    const SoundEvent& strict = *bank.FindEvent("Strict");
    EXPECT_EQ(bank.Choose(strict, "Swamp"), nullptr);  // and none for the default value: nothing plays
    EXPECT_EQ(*bank.Choose(*bank.FindEvent("Fallback"), "Swamp"), "sound/menu.ogg");  // the default value's
}

TEST(SoundBankTest, SequenceTakesTurnsAndRandomNeverRepeatsAFileRightAway) {
    SoundBank bank =
        Parse(R"(<Event name="Steps" choice="sequence" file="a.ogg"><Sound file="b.ogg"/><Sound file="c.ogg"/></Event>
<Event name="Pops" file="a.ogg"><Sound file="b.ogg"/><Sound file="c.ogg"/></Event>
)");
    const SoundEvent& steps = *bank.FindEvent("Steps");
    std::vector<std::string> turns;
    turns.reserve(4);
    // Four turns over three files show the sequence starting again at the first one.
    for (int i = 0; i < 4; ++i) turns.push_back(*bank.Choose(steps, ""));
    EXPECT_EQ(turns, (std::vector<std::string>{"sound/a.ogg", "sound/b.ogg", "sound/c.ogg", "sound/a.ogg"}));

    const SoundEvent& pops = *bank.FindEvent("Pops");
    std::map<std::string, int> counts;
    std::string last;
    // With three files and 300 draws each should come up about 100 times. The bound of 60 leaves
    // room for chance but still catches a file that is hardly ever picked.
    for (int i = 0; i < 300; ++i) {
        const std::string file = *bank.Choose(pops, "");
        EXPECT_NE(file, last);
        last = file;
        ++counts[file];
    }
    EXPECT_EQ(counts.size(), 3u);
    for (const auto& [file, count] : counts) EXPECT_GT(count, 60) << file;
}

}  // namespace
