// Each guided level of the Blue Net in the real game, with the cook talking and with the silent
// cook of the tutor experiment. During every step everything else a finger can reach is tapped,
// tapped twice in a row, and the back key pressed: the step stays where it is, and the chain
// still runs to its end when the player then taps what the cook points at (or waits, where the
// cook says to wait).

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
#include "tutorial/TalkStates.h"
#include "tutorial/TutorialStateList.h"
#include "tutorial/WaitNewCustomer.h"
#include "tutorial/WaitPrepareState.h"
#include "tutorial/tutor/TapToContinue.h"
#include "tutorial/tutor/Tutor.h"
#include "tutorial/tutor/TutorPointer.h"

namespace {

using tutorial::GameTutorialManager;

constexpr double kFrame = 1.0 / 60;
constexpr int kMapID = 2;
// Far more than any chain needs: a step that will not end is a hang.
constexpr double kStepLimitSeconds = 25;
constexpr int kStepLimit = 30;

struct Lesson {
    int level;
    bool silentCook;
};

class GuidedBlueNetTest : public ::testing::TestWithParam<Lesson> {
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

    // The tutor experiment's second arm, as the experiment service announces it to the menu's
    // scene: the cook's talks are left out of every chain.
    static void SilenceTheCook() {
        auto& manager = engine::Scenes::Active()->Root().AddChild("ABTests").Add<commerce::ABTestManager>();
        commerce::ABTestData tutor;
        tutor.id = tutorial::TutorialStateList::kTutorExperiment;
        tutor.groupKey = "silent";
        tutor.isActive = true;
        tutor.index = tutorial::TutorialStateList::kSilentTutorIndex;
        tutor.payload = fmt::format("{{\"isActive\": true, \"index\": {}}}", tutor.index);
        manager.ABTestDataChanged({tutor});
    }
    static bool CookIsSilent() {
        const auto* manager = commerce::ABTestManager::Instance;
        const auto* test = manager ? manager->GetABTestData(tutorial::TutorialStateList::kTutorExperiment) : nullptr;
        return test && test->isActive && test->index == tutorial::TutorialStateList::kSilentTutorIndex;
    }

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
    // The level as a player reaches it: a returning player (whom the main menu does not send to the
    // first restaurant's first level), the map bought, the earlier levels won, energy to spare.
    void StartLevel(int levelID) {
        if (!data::SaveManager::HasInitialized()) data::SaveManager::Init();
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
        if (GetParam().silentCook) {
            SilenceTheCook();
            Frames(2);
            ASSERT_TRUE(CookIsSilent()) << "the tutor experiment is not running";
        }
        Menus()->LoadGameCanvasAndStartTheGame(kMapID, levelID);
        ASSERT_TRUE(PassUntil([] { return Tutorial() && Tutorial()->isTutorialActive; }, 15));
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

    static bool EndsByItself(const tutorial::TutorialState& step) {
        return dynamic_cast<const tutorial::WaitPrepareState*>(&step) ||
               dynamic_cast<const tutorial::WaitNewCustomer*>(&step);
    }
    static bool IsTalk(const tutorial::TutorialState& step) {
        return dynamic_cast<const tutorial::WelcomeState*>(&step) ||
               dynamic_cast<const tutorial::TapContinueState*>(&step);
    }

    // Plays the chain to its end: during each step, when asked, taps everything else first; then
    // taps where the hand points, twice as an eager player does, until the step ends, or waits.
    void PlayChain(bool tapEverythingElse) {
        int steps = 0;
        while (Tutorial() && Tutorial()->isTutorialActive) {
            ASSERT_LT(++steps, kStepLimit);
            const tutorial::TutorialState* step = Tutorial()->GetCurrentState();
            ASSERT_NE(step, nullptr);
            if (GetParam().silentCook) {
                ASSERT_FALSE(IsTalk(*step)) << "the silent cook talks at step " << steps;
            }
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

    testing_support::TempFolder folder{"grillmont-guided-blue-net"};
    std::unique_ptr<app::GameHost> host;
};

TEST_P(GuidedBlueNetTest, TappingEverythingElseMovesNoStepAndTheChainStillEnds) {
    PlayChain(true);
}

// Straight at every pointed thing, before a guest has even sat down, and always twice.
TEST_P(GuidedBlueNetTest, AnEagerPlayerWhoTapsOnlyWhereTheHandPointsFinishesTheChain) {
    PlayChain(false);
}

INSTANTIATE_TEST_SUITE_P(BlueNet, GuidedBlueNetTest,
                         ::testing::Values(Lesson{1, false}, Lesson{3, false}, Lesson{5, false}, Lesson{8, false},
                                           Lesson{10, false}, Lesson{1, true}, Lesson{3, true}, Lesson{5, true},
                                           Lesson{8, true}, Lesson{10, true}),
                         [](const auto& info) {
                             return "Level" + std::to_string(info.param.level) +
                                    (info.param.silentCook ? "SilentCook" : "");
                         });

}  // namespace
