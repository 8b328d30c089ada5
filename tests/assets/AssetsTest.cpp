// Loads every scene, template and table the game ships, binds every reference, and checks every
// term in all eight languages, so new content is checked as soon as it is added.

#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/render/Sprites.h"
#include "engine/scene/SceneFiles.h"
#include "engine/text/Localization.h"

using namespace engine;

namespace {

// The shipped assets folder with every name checker in place.
class AssetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        Assets::SetRoot(std::string(GRILLMONT_SOURCE_DIR) + "/assets");
        SceneFiles::ClearCache();
        Sprites::Clear();
        Sprites::InstallChecker();
        Localization::Clear();
        Localization::LoadTerms();
        Audio::LoadBank();
    }
    void TearDown() override { Engine::Reset(); }

    static std::vector<std::string> XmlFiles(std::string_view folder) {
        std::vector<std::string> files;
        for (auto& file : Assets::List(folder))
            if (file.ends_with(".xml")) files.push_back(file);
        return files;
    }
    static std::string WithoutExtension(const std::string& file) { return file.substr(0, file.size() - 4); }
};

TEST_F(AssetsTest, EverySceneLoadsAndItsReferencesBind) {
    auto scenes = XmlFiles("Scenes");
    ASSERT_FALSE(scenes.empty());
    for (const auto& file : scenes) {
        const std::string name = WithoutExtension(file).substr(std::string("Scenes/").size());
        SCOPED_TRACE(file);
        EXPECT_NO_THROW({
            auto scene = SceneFiles::BuildScene(name);
            scene->Activate();
            Engine::Frame(1.0 / 60);
        });
    }
}

TEST_F(AssetsTest, EveryTemplateInstantiates) {
    for (const char* folder : {"Prefabs", "Customers", "GameCanvas"}) {
        for (const auto& file : XmlFiles(folder)) {
            SCOPED_TRACE(file);
            Scene scene("Templates");
            scene.Activate();
            EXPECT_NO_THROW(SceneFiles::Instantiate(SceneFiles::RequireTemplate(WithoutExtension(file)), scene.Root()));
        }
    }
}

TEST_F(AssetsTest, EveryTableReadsAsItsRecord) {
    for (const auto& file : XmlFiles("Data")) {
        SCOPED_TRACE(file);
        auto node = ParseXmlFile(Assets::Root() + "/" + file, file);
        const TypeInfo* type = Types::Find(node.tag);
        ASSERT_TRUE(type && type->createRecord) << file << ": no record kind " << node.tag;
        auto record = type->createRecord();
        ReadContext context;
        EXPECT_NO_THROW(ReadFields(*type, record.get(), node, context));
    }
}

// A full-screen picture covers every window from 4:3 to 21:9 only while its box is the frame it was
// drawn in, centred on its origin: one shape past the edge grows the box, and the picture then shows
// smaller and off-centre, with bare edges.
TEST_F(AssetsTest, FullScreenPicturesAreTheirFrameAroundTheirOrigin) {
    for (const char* name : {"logos/maker-backdrop", "logos/game-backdrop", "logos/game-harbour", "story/arrival",
                             "story/cart", "story/repair", "story/opening", "story/horizon"}) {
        SCOPED_TRACE(name);
        const Sprite* sprite = Sprites::Find(name);
        ASSERT_NE(sprite, nullptr);
        EXPECT_NEAR(sprite->size.x, 2600, 0.5);
        EXPECT_NEAR(sprite->size.y, 1480, 0.5);
        EXPECT_NEAR(sprite->pivot.x, 0.5, 0.001);
        EXPECT_NEAR(sprite->pivot.y, 0.5, 0.001);
    }
}

TEST_F(AssetsTest, EveryTermHasAllEightTranslations) {
    EXPECT_GT(Localization::TermCount(), 0u);
    for (const auto& missing : Localization::MissingTranslations())
        ADD_FAILURE() << missing.where << ": " << missing.key << " has no " << missing.language;
}

}  // namespace
