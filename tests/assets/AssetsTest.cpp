// Loads every scene, template and table the game ships, binds every reference, and checks every
// term in all eight languages, so new content is checked as soon as it is added.

#include <gtest/gtest.h>

#include <optional>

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

// A customer template stacks every layer of a customer at one position, each at its own size and
// pivot, so each layer must be drawn in the customer's frame: the origin on the counter line and
// the head, 175 wide, centred 200 up. A layer drawn around its own middle, or a clipped pattern
// that reaches past its shape (it still counts toward the box), throws the stack out of line.
TEST_F(AssetsTest, EveryCustomerLayerIsDrawnInTheCounterFrame) {
    struct Box {
        glm::vec2 min, max;
    };
    const auto boxOf = [](std::string_view name) -> std::optional<Box> {
        const Sprite* sprite = Sprites::Find(name);
        if (!sprite) return std::nullopt;
        const glm::vec2 min = -sprite->pivot * sprite->size;
        return Box{min, min + sprite->size};
    };
    for (const char* shared :
         {"eyes-open", "eyes-closed", "eyes-happy", "eyes-annoyed", "eyes-angry", "lashes", "brows-happy",
          "brows-annoyed", "brows-angry", "mouth-happy", "mouth-annoyed", "mouth-angry", "flush", "anger-mark"}) {
        SCOPED_TRACE(shared);
        const auto part = boxOf(std::string("customers/") + shared);
        ASSERT_TRUE(part);
        EXPECT_LT(part->min.y, 300);  // on the face, not around its own middle
        EXPECT_GT(part->max.y, 100);
        EXPECT_NEAR((part->min.x + part->max.x) / 2, 0, 24);  // the anger mark leans to one side
    }
    for (const char* customer : {"woman", "uncle", "clerk", "bearded", "footballer", "little-girl", "student",
                                 "dog-walker", "tourist", "granny"}) {
        const std::string base = std::string("customers/") + customer;
        SCOPED_TRACE(base);
        const auto head = boxOf(base + "-head");
        const auto body = boxOf(base + "-body");
        ASSERT_TRUE(head && body && boxOf(base + "-front"));
        EXPECT_NEAR((head->min.x + head->max.x) / 2, 0, 4);
        EXPECT_GE(head->max.x - head->min.x, 175);
        EXPECT_LE(head->max.x - head->min.x, 240);
        EXPECT_LT(head->min.y, 200);
        EXPECT_GT(head->max.y, 200);
        EXPECT_NEAR((body->min.x + body->max.x) / 2, 0, 8);
        EXPECT_LT(body->min.y, 0);  // the body reaches below the counter's edge
        for (const char* arms : {"-arms", "-arms-wave", "-arms-angry"}) {
            const auto part = boxOf(base + arms);
            ASSERT_TRUE(part) << arms;
            EXPECT_LT(part->min.y, 0) << arms;  // resting on the counter
            EXPECT_LT(part->max.y, 240) << arms;
        }
        for (const char* eyes : {"open", "happy", "annoyed", "angry"}) {
            const Sprite* own = Sprites::Find(base + "-eyes-" + eyes);
            const Sprite* shared = Sprites::Find(std::string("customers/eyes-") + eyes);
            ASSERT_TRUE(own && shared) << eyes;
            EXPECT_EQ(own->size, shared->size) << eyes;
            EXPECT_EQ(own->pivot, shared->pivot) << eyes;
        }
        for (const char* mood : {"-happy", "-annoyed", "-angry"}) {
            const auto whole = boxOf(base + mood);
            ASSERT_TRUE(whole) << mood;
            EXPECT_LE(whole->min.x, body->min.x + 1) << mood;
            EXPECT_GE(whole->max.x, body->max.x - 1) << mood;
            EXPECT_GE(whole->max.y, head->max.y - 12) << mood;  // the head turns a little with the mood
        }
    }
}

TEST_F(AssetsTest, EveryTermHasAllEightTranslations) {
    EXPECT_GT(Localization::TermCount(), 0u);
    for (const auto& missing : Localization::MissingTranslations())
        ADD_FAILURE() << missing.where << ": " << missing.key << " has no " << missing.language;
}

}  // namespace
