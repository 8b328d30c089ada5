// Each guided level of the Saffron Terrace in the real game, with the cook talking and with the
// variant of the tutor experiment that leaves the talks out. During every step everything else a
// finger can reach is tapped, tapped twice in a row, and the back key pressed: the step stays
// where it is, and the chain still runs to its end when the player then taps where the hand points.

#include <gtest/gtest.h>

#include <functional>
#include <tuple>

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
constexpr int kMapID = 5;
// Far more than any chain needs: a step that will not end is a hang.
constexpr double kStepLimitSeconds = 25;
constexpr int kStepLimit = 30;
constexpr int kTalkingTutor = 0;

// The level that teaches, and the variant of the tutor experiment (0: none running).
class GuidedSaffronTerraceTest : public ::testing::TestWithParam<std::tuple<int, int>> {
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
        StartLevel(std::get<0>(GetParam()) - 1, std::get<1>(GetParam()));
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
    // The level as a player reaches it: the map bought, the earlier levels won, energy to spare,
    // and the player in the given group of the tutor experiment.
    void StartLevel(int levelID, int tutorIndex) {
        if (!data::SaveManager::HasInitialized()) data::SaveManager::Init();
        // Such a player has opened the game before: the main menu does not send them to the first
        // level of the first map again.
        data::SaveManager::SetFirstOpen(true);
        if (tutorIndex != kTalkingTutor) JoinTutorExperiment(tutorIndex);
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
        // No shipped scene holds the experiments' keeper yet; the level's scene gets one here, which
        // reads the saved experiments as it wakes.
        if (!commerce::ABTestManager::Instance)
            engine::Scenes::Active()->Root().AddChild("ABTests").Add<commerce::ABTestManager>();
        Menus()->LoadGameCanvasAndStartTheGame(kMapID, levelID);
        ASSERT_TRUE(PassUntil([] { return Tutorial() && Tutorial()->isTutorialActive; }, 15));
        if (tutorIndex == kTalkingTutor) return;
        ASSERT_NE(commerce::ABTestManager::Instance, nullptr);
        const auto* joined =
            commerce::ABTestManager::Instance->GetABTestData(tutorial::TutorialStateList::kTutorExperiment);
        ASSERT_TRUE(joined && joined->isActive && joined->index == tutorIndex);
    }
    // The experiment as the player's save keeps it from an earlier visit to the game.
    static void JoinTutorExperiment(int index) {
        commerce::ABTestData test;
        test.id = tutorial::TutorialStateList::kTutorExperiment;
        test.groupKey = "b";
        test.isActive = true;
        test.index = index;
        test.payload = "{\"isActive\": true, \"index\": " + std::to_string(index) + "}";
        data::SaveManager::SaveTheObject(commerce::ABTestManager::kSavedKey, std::vector<commerce::ABTestData>{test});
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
    static bool EndsByItself(const tutorial::TutorialState& step) {
        return dynamic_cast<const tutorial::WaitPrepareState*>(&step) ||
               dynamic_cast<const tutorial::WaitNewCustomer*>(&step);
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

    testing_support::TempFolder folder{"grillmont-guided-saffron"};
    std::unique_ptr<app::GameHost> host;
};

TEST_P(GuidedSaffronTerraceTest, TappingEverythingElseMovesNoStepAndTheChainStillEnds) {
    PlayChain(true);
}

TEST_P(GuidedSaffronTerraceTest, AnEagerPlayerWhoTapsOnlyWhereTheHandPointsFinishesTheChain) {
    PlayChain(false);
}

INSTANTIATE_TEST_SUITE_P(SaffronTerrace, GuidedSaffronTerraceTest,
                         ::testing::Combine(::testing::Values(1, 3, 5, 8, 10, 13),
                                            ::testing::Values(kTalkingTutor,
                                                              tutorial::TutorialStateList::kSilentTutorIndex)),
                         [](const auto& info) {
                             return "Level" + std::to_string(std::get<0>(info.param)) +
                                    (std::get<1>(info.param) == kTalkingTutor ? "" : "SilentTutor");
                         });

}  // namespace
