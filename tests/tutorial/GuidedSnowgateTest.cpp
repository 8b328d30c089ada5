// Each guided level of the Snowgate Inn on its real kitchen, and the bin's lesson for a burnt pide, with the cook
// talking and in the tutor experiment's silent variant. During every step everything else a finger can reach is tapped,
// tapped twice in a row, and the back key pressed: the step stays where it is, and the chain still
// runs to its end when the player then taps what the cook points at (or waits, where the cook says
// to wait).

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <functional>

#include "../engine/storage/TempFolder.h"
#include "app/GameHost.h"
#include "commerce/abtests/ABTestManager.h"
#include "data/common/CommonDataManager.h"
#include "data/records/LevelUnlockInfo.h"
#include "data/save/MapId.h"
#include "data/save/SaveManager.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Input.h"
#include "engine/ui/Screen.h"
#include "level/GamePlayController.h"
#include "level/screens/MenuManager.h"
#include "shell/menus/MenuSystem.h"
#include "tutorial/GameTutorialManager.h"
#include "tutorial/TutorialStateList.h"
#include "tutorial/WaitNewCustomer.h"
#include "tutorial/WaitPrepareState.h"
#include "tutorial/tutor/TapToContinue.h"
#include "tutorial/tutor/Tutor.h"
#include "tutorial/tutor/TutorPointer.h"

namespace {

using tutorial::GameTutorialManager;

constexpr double kFrame = 1.0 / 60;
constexpr int kMapID = 4;
// Far more than any chain needs: a step that will not end is a hang.
constexpr double kStepLimitSeconds = 25;
constexpr int kStepLimit = 30;

// A level that teaches nothing, where a pide left in the oven burns and starts the bin's lesson.
constexpr int kLevelWithoutLesson = 5;
constexpr double kGoalWindowSeconds = 5;
constexpr double kBurnSeconds = 45;

// A guided level and the variant of the tutor experiment the player is in.
struct Guided {
    int level;
    int variant;
};

class GuidedSnowgateTest : public ::testing::TestWithParam<Guided> {
protected:
    void SetUp() override {
        app::Options options;
        options.headless = true;
        options.dataDir = (folder.Path() / "data").string();
        options.cloudDir = (folder.Path() / "cloud").string();
        options.seed = 3;
        options.locale = "en_GB";
        host = std::make_unique<app::GameHost>(options);
        ASSERT_TRUE(host->Start());
        Frames(1);
        StartLevel(GetParam().level - 1);
    }
    void TearDown() override { host.reset(); }

    static level::MenuManager* Menus() {
        engine::Scene* scene = engine::Scenes::Active();
        return scene ? scene->Root().FindInChildren<level::MenuManager>(true) : nullptr;
    }
    static shell::MenuSystem* MenuStack() {
        engine::Scene* scene = engine::Scenes::Active();
        return scene ? scene->Root().FindInChildren<shell::MenuSystem>(true) : nullptr;
    }
    static GameTutorialManager* Tutorial() {
        auto* level = level::GamePlayController::Instance.Get();
        return level ? level->TutorialManager() : nullptr;
    }
    // The level as a player reaches it: the map bought, the earlier levels won, energy to spare.
    void StartLevel(int levelID) {
        if (!data::SaveManager::HasInitialized()) data::SaveManager::Init();
        // A player who has opened the game before: the main menu does not send them to the first
        // restaurant's first level again.
        data::SaveManager::SetFirstOpen(true);
        const std::string map = data::MapId::Text(kMapID);
        data::SaveManager::SaveIsMapPurchased(map, true);
        data::LevelUnlockInfo stars = data::SaveManager::GetLevelUnlockInfo(map).value_or(data::LevelUnlockInfo());
        if (stars.LevelStars.size() < static_cast<size_t>(levelID)) stars.LevelStars.resize(levelID);
        for (int level = 0; level < levelID; ++level) stars.LevelStars[level] = 1;
        data::SaveManager::SaveLevelUnlockInfo(map, stars);
        data::SaveManager::SetMoneyCount(data::MoneyType::Health, 5);
        if (auto* common = data::CommonDataManager::Instance.Get()) common->SetDataManager(kMapID);
        engine::Scenes::Load("MainMenu");
        Frames(1);
        ASSERT_TRUE(PassUntil([] { return Menus() && !MenuStack()->MenuChangeLock(); }, 10));
        JoinTutorExperiment(GetParam().variant);
        Menus()->LoadGameCanvasAndStartTheGame(kMapID, levelID);
        if (levelID + 1 == kLevelWithoutLesson) BurnPide();
        ASSERT_TRUE(PassUntil([] { return Tutorial() && Tutorial()->isTutorialActive; }, 15));
    }
    // A pide baked and left on its shovel until it burns, which starts the bin's lesson.
    void BurnPide() {
        ASSERT_TRUE(PassUntil([] { return static_cast<bool>(level::GamePlayController::Instance); }, 15));
        Frames(static_cast<int>(kGoalWindowSeconds / kFrame));
        engine::Object* board = level::GamePlayController::Instance->GetObject().Find("Kitchen/Pide/PideBoard");
        ASSERT_NE(board, nullptr);
        TapAt(engine::Screen::ToPixels(board->WorldPosition()));
        ASSERT_TRUE(PassUntil([] { return Tutorial() && Tutorial()->isTutorialActive; }, kBurnSeconds));
    }

    // The remote config puts the player in a variant of the tutor experiment; 0 is none.
    void JoinTutorExperiment(int variant) {
        if (variant == 0) return;
        auto& manager = engine::Scenes::Active()->Root().AddChild("ABTests").Add<commerce::ABTestManager>();
        commerce::ABTestData test;
        test.id = tutorial::TutorialStateList::kTutorExperiment;
        test.groupKey = "a";
        test.isActive = true;
        test.index = variant;
        test.payload = fmt::format("{{\"isActive\": true, \"index\": {}}}", variant);
        manager.ABTestDataChanged({test});
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) host->Frame(kFrame);
    }
    bool PassUntil(const std::function<bool()>& done, double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds / kFrame); ++frame) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }
    void TapAt(glm::vec2 pixel) {
        engine::Input::PointerDown(pixel);
        Frames(1);
        engine::Input::PointerUp(pixel);
        Frames(1);
    }

    // Where the cook's hand points, when it shows.
    static std::optional<glm::vec2> Pointed() {
        auto* tutor = Tutorial() ? Tutorial()->GetTutor() : nullptr;
        auto* pointer = tutor ? tutor->Pointer() : nullptr;
        if (!pointer || !pointer->GetObject().ActiveInHierarchy()) return std::nullopt;
        return engine::Screen::ToPixels(pointer->GetObject().WorldPosition());
    }
    static tutorial::TapToContinue* Talking() {
        return engine::Scenes::Active()->Root().FindInChildren<tutorial::TapToContinue>();
    }
    static const engine::Object* HitAt(glm::vec2 pixel) {
        const engine::Graphic* hit = engine::Input::Hit(engine::Screen::ToCanvas(pixel));
        return hit ? &hit->GetObject() : nullptr;
    }
    // The middle of everything that takes a tap now, but for what the hand points at.
    static std::vector<glm::vec2> EverythingElse() {
        const std::optional<glm::vec2> pointed = Pointed();
        const engine::Object* target = pointed ? HitAt(*pointed) : nullptr;
        // A talk waits for a tap anywhere: the whole screen is its target.
        if (auto* talk = Talking()) target = &talk->GetObject();
        std::vector<glm::vec2> pixels;
        for (auto* graphic : engine::Scenes::Active()->Root().FindAllInChildren<engine::Graphic>()) {
            if (!graphic->raycastTarget) continue;
            const auto corners = graphic->GetObject().WorldCorners();
            const glm::vec2 pixel = engine::Screen::ToPixels((corners[0] + corners[2]) * 0.5f);
            const engine::Object* hit = HitAt(pixel);
            if (!hit || hit != &graphic->GetObject()) continue;
            if (target && (hit == target || hit->IsChildOf(*target) || target->IsChildOf(*hit))) continue;
            pixels.push_back(pixel);
        }
        return pixels;
    }

    // Plays the chain to its end: during each step, when asked, taps everything else first; then
    // taps where the hand points, twice as an eager player does, until the step ends, or waits.
    void PlayChain(bool tapEverythingElse) {
        int steps = 0;
        while (Tutorial() && Tutorial()->isTutorialActive) {
            ASSERT_LT(++steps, kStepLimit);
            const tutorial::TutorialState* step = Tutorial()->GetCurrentState();
            engine::Input::Back();
            Frames(2);
            for (const glm::vec2 pixel : tapEverythingElse ? EverythingElse() : std::vector<glm::vec2>{}) {
                TapAt(pixel);
                TapAt(pixel);
                Frames(30);
                if (Tutorial()->GetCurrentState() == step) continue;
                // A wait ends by itself meanwhile; nothing else may move.
                ASSERT_TRUE(EndsByItself(*step))
                    << "a tap on " << (HitAt(pixel) ? HitAt(pixel)->Path() : "nothing") << " moved step " << steps;
                ASSERT_EQ(Tutorial()->GetCurrentState(), step->NextState);
                break;
            }
            const bool moved = PassUntil(
                [&] {
                    if (Tutorial()->GetCurrentState() != step || !Tutorial()->isTutorialActive) return true;
                    if (const auto pointed = Pointed()) {
                        TapAt(*pointed);
                        TapAt(*pointed);
                    } else if (Talking()) {
                        TapAt(engine::Screen::ToPixels({0, 0}));
                    }
                    Frames(20);
                    return Tutorial()->GetCurrentState() != step || !Tutorial()->isTutorialActive;
                },
                kStepLimitSeconds);
            ASSERT_TRUE(moved) << "step " << steps << " never ended";
        }
        EXPECT_FALSE(level::GamePlayController::Instance->isGameFinished);
    }

    static bool EndsByItself(const tutorial::TutorialState& step) {
        return dynamic_cast<const tutorial::WaitPrepareState*>(&step) ||
               dynamic_cast<const tutorial::WaitNewCustomer*>(&step);
    }

    testing_support::TempFolder folder{"grillmont-guided"};
    std::unique_ptr<app::GameHost> host;
};

TEST_P(GuidedSnowgateTest, TappingEverythingElseMovesNoStepAndTheChainStillEnds) {
    PlayChain(true);
}

// Straight at every pointed thing, before a guest has even sat down, and always twice.
TEST_P(GuidedSnowgateTest, AnEagerPlayerWhoTapsOnlyWhereTheHandPointsFinishesTheChain) {
    PlayChain(false);
}

INSTANTIATE_TEST_SUITE_P(SnowgateInn, GuidedSnowgateTest,
                         ::testing::Values(Guided{1, 0}, Guided{4, 0}, Guided{6, 0}, Guided{10, 0}, Guided{18, 0},
                                           Guided{kLevelWithoutLesson, 0}, Guided{1, 1}, Guided{4, 1}, Guided{6, 1},
                                           Guided{10, 1}, Guided{18, 1}),
                         [](const auto& info) {
                             return "Level" + std::to_string(info.param.level) +
                                    (info.param.level == kLevelWithoutLesson ? "Bin" : "") +
                                    (info.param.variant == tutorial::TutorialStateList::kSilentTutorIndex ? "Silent"
                                                                                                          : "");
                         });

}  // namespace
