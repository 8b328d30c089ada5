/*
 * Builds scenes from XML written to a temporary assets folder and checks the result: fields,
 * nested templates, references, wired calls, error messages and pooled instances. Gauge and Lamps
 * are there for these files to fill, and their Describe functions tie the names in the XML to
 * members and operations. The fixture resets the engine, the template cache and the pools first; a
 * test then writes its files before it loads them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneEvent.h"
#include "engine/scene/Pools.h"
#include "engine/scene/SceneFiles.h"

using namespace engine;

namespace {

// A described component with a value, a reference, a list and wired calls.
class Gauge : public Component {
public:
    float level = 0;
    Ref<Object> needle;
    std::vector<int> marks;
    SceneEvent onFull;
    int fills = 0;

    static void Describe(Fields<Gauge>& fields) {
        // These names are what the files spell: values and references come as attributes, onFull
        // as a child element. A name not listed here is an error, as "levl" is below.
        fields("level", &Gauge::level)("needle", &Gauge::needle)("marks", &Gauge::marks)("onFull", &Gauge::onFull);
        // Operations are found by component and name, so call="Gauge.SetLevel" with arg="7" ends
        // in SetLevel(7).
        fields.Call("Fill", &Gauge::Fill).Call("SetLevel", &Gauge::SetLevel);
    }
    void Fill() { ++fills; }
    void SetLevel(float value) { level = value; }
};
ENGINE_TYPE(Gauge);

// A list of records that point at objects of the scene.
class Lamps : public Component {
public:
    struct Lamp {
        int from = 0;
        Ref<Object> bulb;
        static void Describe(Fields<Lamp>& fields) { fields("from", &Lamp::from)("bulb", &Lamp::bulb); }
    };
    std::vector<Lamp> lamps;

    static void Describe(Fields<Lamps>& fields) { fields("lamps", &Lamps::lamps); }
};
ENGINE_TYPE(Lamps);

class SceneFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        // The tests reuse paths such as Prefabs/Dial with other contents, and a template cached by
        // an earlier test would hide the new file.
        SceneFiles::ClearCache();
        Pools::Clear();
        root = std::filesystem::temp_directory_path() / ("scenefiles-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root / "Prefabs");
        std::filesystem::create_directories(root / "Scenes");
        Assets::SetRoot(root.string());
    }
    void TearDown() override {
        Engine::Reset();
        Pools::Clear();
        std::filesystem::remove_all(root);
    }
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // next line loads it.
    void Write(const std::string& path, const std::string& text) { std::ofstream(root / path) << text; }
    // A scene with an empty "Tray", and the template of a dial to pool under it.
    const Template& LoadDialAndTray() {
        Write("Prefabs/Dial.xml", R"(<Object name="Dial"><Gauge/></Object>)");
        Write("Scenes/Empty.xml", "<Scene><Object name='Tray'/></Scene>");
        Scenes::SetBuilder(&SceneFiles::BuildScene);
        // Loading through Scenes makes this the scene that Scenes::Find searches, which is how the
        // pool tests get the tray.
        Scenes::LoadNow("Empty");
        return SceneFiles::RequireTemplate("Prefabs/Dial");
    }

    std::filesystem::path root;
};

TEST_F(SceneFilesTest, TemplatesNestAndOverrideAndWiredCallsRun) {
    Write("Prefabs/Dial.xml", R"(<Object name="Dial" size="10 10">
  <Gauge level="1" marks="1, 2, 3" needle="Needle"><onFull call="Gauge.Fill"/></Gauge>
  <Object name="Needle"/>
</Object>)");
    Write("Prefabs/BigDial.xml", R"(<Object from="Prefabs/Dial" size="20 20"><Gauge level="2"/></Object>)");
    // The X delimiter is needed because "A dial (1)" holds a bracket followed by a quote, which
    // would end a plain raw string.
    Write("Scenes/Test.xml", R"X(<Scene>
  <Object name="Panel">
    <Object name="A dial (1)" from="Prefabs/BigDial" pos="5 0">
      <Gauge><onFull target="/Panel/A dial (1)" call="Gauge.SetLevel" arg="7"/></Gauge>
    </Object>
  </Object>
</Scene>)X");
    auto scene = SceneFiles::BuildScene("Test");
    Object* dial = scene->Find("Panel/A dial (1)");
    ASSERT_TRUE(dial);
    auto* gauge = dial->Get<Gauge>();
    // Level is 1 in Dial and 2 in BigDial, and the scene leaves it alone; marks and needle come
    // through both layers unchanged.
    EXPECT_EQ(gauge->level, 2);
    EXPECT_EQ(gauge->marks, (std::vector<int>{1, 2, 3}));
    // The needle's path starts at the dial itself, while the leading slash in the call's target
    // starts at the scene.
    EXPECT_EQ(gauge->needle.Get(), dial->Find("Needle"));
    EXPECT_EQ(dial->GetTransform().size, glm::vec2(20, 20));
    EXPECT_EQ(gauge->onFull.WiredCount(), 1u);  // the override's calls replace the template's
    gauge->onFull.Invoke();
    EXPECT_EQ(gauge->level, 7);
    gauge->onFull.RemoveAllListeners();
    EXPECT_EQ(gauge->onFull.WiredCount(), 1u);
}

TEST_F(SceneFilesTest, ReferencesInAListOfRecordsEachFindTheirObject) {
    // The component stands before its bulbs in the file, so the names can be resolved only once
    // the children exist.
    Write("Scenes/Test.xml", R"(<Scene>
  <Object name="Stand">
    <Lamps>
      <lamps from="1" bulb="One"/><lamps from="3" bulb="Two"/><lamps from="4" bulb="Three"/><lamps from="5" bulb="Four"/>
    </Lamps>
    <Object name="One"/><Object name="Two"/><Object name="Three"/><Object name="Four"/>
  </Object>
</Scene>)");
    auto scene = SceneFiles::BuildScene("Test");
    Object* stand = scene->Find("Stand");
    ASSERT_TRUE(stand);
    const auto& lamps = stand->Get<Lamps>()->lamps;
    ASSERT_EQ(lamps.size(), 4u);
    const char* names[] = {"One", "Two", "Three", "Four"};
    for (size_t i = 0; i < lamps.size(); ++i) EXPECT_EQ(lamps[i].bulb.Get(), stand->Find(names[i])) << names[i];
    EXPECT_EQ(lamps[3].from, 5);
}

TEST_F(SceneFilesTest, BadFilesNameFileAndLine) {
    struct Case {
        std::string text, message;
    };
    const Case cases[] = {
        {"<Scene>\n<Object name='A'>\n<Gauge levl='1'/></Object></Scene>",
         "Scenes/Bad.xml:3: Gauge has no field \"levl\""},
        {"<Scene>\n<Object>\n<Nothing/></Object></Scene>", "Scenes/Bad.xml:3: unknown component \"Nothing\""},
        {"<Scene>\n\n<Object><Gauge level='high'/></Object></Scene>", "Scenes/Bad.xml:3: \"high\" is not a number"},
        {"<Scene>\n<Object><Gauge needle='Missing'/></Object></Scene>", "Scenes/Bad.xml:2: no object at \"Missing\""},
        {"<Scene>\n<Object><Gauge><onFull call='Gauge.Empty'/></Gauge></Object></Scene>",
         "Scenes/Bad.xml:2: Gauge has no operation \"Empty\""},
        {"<Scene>\n<Object from='Prefabs/None'/></Scene>", "no template \"Prefabs/None\""},
        {"<Scene><Object></Scene>", "Scenes/Bad.xml:1: malformed XML"},
    };
    for (const auto& testCase : cases) {
        Write("Scenes/Bad.xml", testCase.text);
        try {
            SceneFiles::BuildScene("Bad");
            // Records the failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << "loaded: " << testCase.text;
        } catch (const LoadError& error) {
            EXPECT_NE(std::string(error.what()).find(testCase.message), std::string::npos) << error.what();
        }
    }
}

TEST_F(SceneFilesTest, PoolsReuseInstancesAndTolerateMisuse) {
    const Template& dial = LoadDialAndTray();
    Pools::Create(dial, 2, 3);
    // A second Create for the same template adds nothing: 3 stay available, not 6.
    Pools::Create(dial, 2, 3);
    EXPECT_EQ(Pools::Available(dial), 3u);
    Object& tray = *Scenes::Find("Tray");
    Object* first = Pools::Spawn(dial, tray);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Name(), "Dial");
    EXPECT_TRUE(first->ActiveInHierarchy());
    EXPECT_TRUE(Pools::Despawn(*first));
    // Giving an instance back twice is accepted but counted once; a second entry would let two
    // spawns share one object.
    EXPECT_TRUE(Pools::Despawn(*first));
    EXPECT_EQ(Pools::Available(dial), 3u);
    Object* again = Pools::Spawn(dial, tray);
    EXPECT_EQ(again, first);
    Destroy(*Pools::Spawn(dial, tray));
    Engine::Frame(1.0 / 60);
    // Of three instances one is out and one destroyed, so a single free one is left and four
    // spawns force the pool to grow.
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(Pools::Spawn(dial, tray));
    Object& stranger = tray.AddChild("Stranger");
    EXPECT_FALSE(Pools::Despawn(stranger));
}

TEST_F(SceneFilesTest, PoolsTellTheirOwnInstancesFromOnesMadeBesideThem) {
    const Template& dial = LoadDialAndTray();
    Object& tray = *Scenes::Find("Tray");
    SceneFiles::Instantiate(dial, tray);  // before the pool: not counted against it
    Pools::Create(dial, 2, 1);
    Pools::Spawn(dial, tray);
    // The last argument of Create is the starting stock, the one before it the growth step: 1 now,
    // 1 + 2 = 3 after the next spawn.
    EXPECT_EQ(Pools::MadeByPools(), 1);
    Pools::Spawn(dial, tray);  // none free: the pool grows by two
    EXPECT_EQ(Pools::MadeByPools(), 3);
    EXPECT_EQ(Pools::MadeBesidePools(), 0);
    SceneFiles::Instantiate(dial, tray);  // one free in the pool, made beside it
    EXPECT_EQ(Pools::MadeBesidePools(), 1);
}

}  // namespace
