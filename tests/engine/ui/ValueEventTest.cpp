/*
 * Loads small scenes from XML and checks that the value events of sliders, toggles and input
 * fields reach the methods wired to them there. Build writes the text to a scene file in a
 * temporary folder and has SceneFiles build it; the tests then change a value or raise an event
 * and look at the target. Settings is a target made for these tests, and a scene can call the
 * methods that its Describe lists.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneFiles.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

using namespace engine;

namespace {

// Receives wired calls with a value.
class Settings : public Component {
public:
    // The starting values differ from those the tests expect, so a call that never arrives is
    // noticed.
    float volume = -1;
    bool muted = true;
    std::string name;

    static void Describe(Fields<Settings>& fields) {
        // These strings are what follows the dot in a scene's call attribute, as in
        // Settings.SetVolume. The parameter type matters too: a bool event wired to SetVolume is
        // refused at load.
        fields.Call("SetVolume", &Settings::SetVolume).Call("SetMuted", &Settings::SetMuted);
        fields.Call("SetName", &Settings::SetName);
    }
    void SetVolume(float value) { volume = value; }
    void SetMuted(bool value) { muted = value; }
    void SetName(std::string value) { name = std::move(value); }
};
ENGINE_TYPE(Settings);

class ValueEventTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        // Every scene built here has the same name, so one cached by an earlier test could be used
        // in place of the new file.
        SceneFiles::ClearCache();
        // The process id keeps test processes that run at the same time out of each other's
        // folders.
        root = std::filesystem::temp_directory_path() / ("valueevents-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root / "Scenes");
        Assets::SetRoot(root.string());
    }
    void TearDown() override {
        Engine::Reset();
        std::filesystem::remove_all(root);
    }
    std::unique_ptr<Scene> Build(const std::string& body) {
        std::ofstream(root / "Scenes/Test.xml") << "<Scene>\n" << body << "\n</Scene>";
        return SceneFiles::BuildScene("Test");
    }

    std::filesystem::path root;
};

TEST_F(ValueEventTest, EveryInterfaceKindCanBeNamedInFiles) {
    // Kinds are looked up by text, as scene files name them, so one that is not registered fails
    // here with its name.
    for (const char* kind : {"Button", "Toggle", "ToggleGroup", "Slider", "Dropdown", "InputField", "ScrollView",
                             "HitArea", "HorizontalLayout", "VerticalLayout", "GridLayout", "ContentSizeFitter",
                             "LayoutElement", "AspectRatioFitter"})
        EXPECT_NE(Types::Find(kind), nullptr) << kind;
}

TEST_F(ValueEventTest, WiredCallsTakeTheValueOrTheirOwnArgument) {
    auto scene = Build(R"(<Object name="Options"><Settings/>
  <Object name="Volume"><Slider value="0.5">
    <onValueChanged target="/Options" call="Settings.SetVolume"/>
    <onValueChanged target="/Options" call="Settings.SetMuted" arg="false"/>
  </Slider></Object>
  <Object name="Name"><InputField><onEndEdit target="/Options" call="Settings.SetName"/></InputField></Object>
</Object>)");
    auto* settings = scene->Find("Options")->Get<Settings>();
    auto* slider = scene->Find("Options/Volume")->Get<Slider>();
    // One change runs both wired calls: SetVolume has no arg and takes 0.25, while SetMuted gets
    // its own false.
    slider->SetValue(0.25f);
    EXPECT_FLOAT_EQ(settings->volume, 0.25f);
    EXPECT_FALSE(settings->muted);
    // Calls wired in the file are not listeners in this sense, so both survive.
    slider->onValueChanged.RemoveAllListeners();
    EXPECT_EQ(slider->onValueChanged.WiredCount(), 2u);

    scene->Find("Options/Name")->Get<InputField>()->onEndEdit.Invoke("Mara");
    EXPECT_EQ(settings->name, "Mara");

    // Saved as written, in order.
    Node written = WriteFields(*Types::Find("Slider"), slider, "Slider");
    const Node* first = written.Child("onValueChanged");
    ASSERT_TRUE(first);
    EXPECT_EQ(*first->Attribute("call"), "Settings.SetVolume");
    // This call takes the slider's value, so no arg may be written; one would pin the value on the
    // next load.
    EXPECT_EQ(first->Attribute("arg"), nullptr);
    EXPECT_EQ(*written.children.back().Attribute("arg"), "false");
}

TEST_F(ValueEventTest, ToggleShowsAndHidesAnObjectWithItsValue) {
    auto scene = Build(R"(<Object name="Options">
  <Object name="Switch"><Toggle isOn="true"><onValueChanged target="/Options/Lamp" call="Object.SetActive"/></Toggle></Object>
  <Object name="Lamp"/>
</Object>)");
    auto* toggle = scene->Find("Options/Switch")->Get<Toggle>();
    Object* lamp = scene->Find("Options/Lamp");
    // The target is an object and not a component, and with no arg the call passes on the toggle's
    // value. Switching off comes first because the toggle and the lamp both start on.
    toggle->SetIsOn(false);
    EXPECT_FALSE(lamp->ActiveSelf());
    toggle->SetIsOn(true);
    EXPECT_TRUE(lamp->ActiveSelf());
}

TEST_F(ValueEventTest, CallThatCannotTakeTheValueIsALoadErrorWithItsLine) {
    try {
        Build(R"(<Object name="Options"><Settings/>
  <Toggle>
    <onValueChanged target="/Options" call="Settings.SetVolume"/>
  </Toggle>
</Object>)");
        FAIL() << "expected a load error";
    } catch (const LoadError& error) {
        EXPECT_NE(std::string(error.what()).find("Test.xml:4"), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find("argument"), std::string::npos) << error.what();
    }
}

}  // namespace
