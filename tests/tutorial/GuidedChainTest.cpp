// Every guided level of the five restaurants in the real game, and the bin's lessons, with the
// cook talking and in the tutor variant that keeps the cook silent. During every step everything
// else a finger can reach is tapped, tapped twice in a row, and the back key pressed: the step
// stays where it is, and the chain still runs to its end when the player then does what the hand
// shows: a tap where it points, or a swipe that follows it across a wrap.

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <functional>
#include <string>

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
// Far more than any chain needs: a step that will not end is a hang.
constexpr double kStepLimitSeconds = 25;
constexpr int kStepLimit = 30;
constexpr int kStrokeFrames = 6;

constexpr double kGoalWindowSeconds = 5;
constexpr double kBurnSeconds = 45;

// A guided level: its restaurant and level, the dispenser left to burn its food on a level that
// teaches nothing (which starts the bin's lesson; none for a level with a lesson of its own), and
// whether the player is in the tutor variant that keeps the cook silent.
struct Guided {
    int map;
    int level;
    const char* burn;
    bool silent;
};

void PrintTo(const Guided& guided, std::ostream* out) {
    *out << fmt::format("map {} level {}{}{}", guided.map, guided.level, guided.burn ? " (bin)" : "",
                        guided.silent ? ", silent cook" : "");
}

class GuidedChainTest : public ::testing::TestWithParam<Guided> {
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

    // The remote configuration puts the player in the tutor variant without talk.
    static void SilenceTheTutor() {
        auto* manager = commerce::ABTestManager::Instance;
        if (!manager) manager = &engine::Scenes::Active()->Root().AddChild("ABTests").Add<commerce::ABTestManager>();
        commerce::ABTestData test;
        test.id = tutorial::TutorialStateList::kTutorExperiment;
        test.groupKey = "b";
        test.isActive = true;
        test.index = tutorial::TutorialStateList::kSilentTutorIndex;
        test.payload = fmt::format("{{\"isActive\": true, \"index\": {}}}", test.index);
        manager->ABTestDataChanged({test});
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
    // The level as a player reaches it: the map bought, the earlier levels won, energy to spare.
    void StartLevel(int levelID) {
        if (!data::SaveManager::HasInitialized()) data::SaveManager::Init();
        // A player who has been here before: the main menu does not send them to the first map.
        data::SaveManager::SetFirstOpen(true);
        const std::string map = data::MapId::Text(GetParam().map);
        data::SaveManager::SaveIsMapPurchased(map, true);
        data::LevelUnlockInfo stars = data::SaveManager::GetLevelUnlockInfo(map).value_or(data::LevelUnlockInfo());
        if (stars.LevelStars.size() < static_cast<size_t>(levelID)) stars.LevelStars.resize(levelID);
        for (int level = 0; level < levelID; ++level) stars.LevelStars[level] = 1;
        data::SaveManager::SaveLevelUnlockInfo(map, stars);
        data::SaveManager::SetMoneyCount(data::MoneyType::Health, 5);
        if (auto* common = data::CommonDataManager::Instance.Get()) common->SetDataManager(GetParam().map);
        engine::Scenes::Load("MainMenu");
        Frames(1);
        ASSERT_TRUE(PassUntil([] { return Menus() && !MenuStack()->MenuChangeLock(); }, 10));
        if (GetParam().silent) SilenceTheTutor();
        Menus()->LoadGameCanvasAndStartTheGame(GetParam().map, levelID);
        if (GetParam().burn) Burn(GetParam().burn);
        ASSERT_TRUE(PassUntil([] { return Tutorial() && Tutorial()->isTutorialActive; }, 15));
    }

    // Food started on a dispenser and left until it burns, which starts the bin's lesson.
    void Burn(const char* dispenser) {
        ASSERT_TRUE(PassUntil([] { return static_cast<bool>(level::GamePlayController::Instance); }, 15));
        Frames(static_cast<int>(kGoalWindowSeconds / kFrame));
        engine::Object* supply = level::GamePlayController::Instance->GetObject().Find(dispenser);
        ASSERT_NE(supply, nullptr) << dispenser;
        TapAt(engine::Screen::ToPixels(supply->WorldPosition()));
        ASSERT_TRUE(PassUntil([] { return Tutorial() && Tutorial()->isTutorialActive; }, kBurnSeconds));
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

    static tutorial::TutorPointer* Hand() {
        auto* tutor = Tutorial() ? Tutorial()->GetTutor() : nullptr;
        auto* pointer = tutor ? tutor->Pointer() : nullptr;
        return pointer && pointer->GetObject().ActiveInHierarchy() ? pointer : nullptr;
    }
    // Where the cook's hand is, when it shows.
    static std::optional<glm::vec2> Pointed() {
        auto* hand = Hand();
        if (!hand) return std::nullopt;
        return engine::Screen::ToPixels(hand->GetObject().WorldPosition());
    }
    // The hand strokes instead of tapping: its tapping finger is hidden.
    static bool HandStrokes() {
        auto* hand = Hand();
        const engine::Object* tip = hand ? hand->GetObject().Find(tutorial::TutorPointer::kClickAnimName) : nullptr;
        return hand && !(tip && tip->ActiveInHierarchy());
    }
    // A finger put on the hand that follows it as it slides.
    void FollowStroke() {
        glm::vec2 at = *Pointed();
        engine::Input::PointerDown(at);
        Frames(1);
        for (int step = 0; step < kStrokeFrames; ++step) {
            const auto hand = Pointed();
            at = hand && *hand != at ? *hand : at + glm::vec2(4, 4);
            engine::Input::PointerMove(at);
            Frames(1);
        }
        engine::Input::PointerUp(at);
        Frames(1);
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

    // Plays the chain to its end: during each step, when asked, taps everything else first; then
    // does what the hand shows, an eager player's double tap or a stroke, until the step ends.
    void PlayChain(bool tapEverythingElse) {
        int steps = 0;
        while (Tutorial() && Tutorial()->isTutorialActive) {
            ASSERT_LT(++steps, kStepLimit);
            const tutorial::TutorialState* step = Tutorial()->GetCurrentState();
            if (GetParam().silent) {
                ASSERT_FALSE(Tutorial()->GetTutor()->IsTapToContinueActive())
                    << "the silent cook talks at step " << steps;
            }
            engine::Input::Back();
            Frames(2);
            for (const glm::vec2 pixel : tapEverythingElse ? EverythingElse() : std::vector<glm::vec2>{}) {
                const std::string tapped = HitAt(pixel) ? HitAt(pixel)->Path() : "nothing";
                TapAt(pixel);
                TapAt(pixel);
                Frames(30);
                if (Tutorial()->GetCurrentState() == step) continue;
                ASSERT_TRUE(EndsByItself(*step)) << "a tap on " << tapped << " moved step " << steps;
                ASSERT_EQ(Tutorial()->GetCurrentState(), step->NextState);
                break;
            }
            const bool moved = PassUntil(
                [&] {
                    if (Tutorial()->GetCurrentState() != step || !Tutorial()->isTutorialActive) return true;
                    if (HandStrokes()) {
                        FollowStroke();
                    } else if (const auto pointed = Pointed()) {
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

    testing_support::TempFolder folder{"grillmont-guided"};
    std::unique_ptr<app::GameHost> host;
};

TEST_P(GuidedChainTest, TappingEverythingElseMovesNoStepAndTheChainStillEnds) {
    PlayChain(true);
}

// Straight at every pointed thing, before a guest has even sat down, and always twice.
TEST_P(GuidedChainTest, AnEagerPlayerWhoDoesOnlyWhatTheHandShowsFinishesTheChain) {
    PlayChain(false);
}

// The lessons of each restaurant, each also with the silent cook, and the bins' lessons.
std::vector<Guided> Lessons(int map, std::initializer_list<int> levels) {
    std::vector<Guided> lessons;
    for (const bool silent : {false, true})
        for (const int level : levels) lessons.push_back({map, level, nullptr, silent});
    return lessons;
}

std::vector<Guided> Every(std::initializer_list<std::vector<Guided>> groups) {
    std::vector<Guided> all;
    for (const auto& group : groups) all.insert(all.end(), group.begin(), group.end());
    return all;
}

const std::vector<Guided> kGuidedLevels = Every({
    Lessons(1, {1, 3, 5, 8, 13}),
    {{1, 2, "Kitchen/Grill/HalloumiSupply", false}},
    Lessons(2, {1, 3, 5, 8, 10}),
    Lessons(3, {1, 4, 6, 8, 13}),
    Lessons(4, {1, 4, 6, 10, 18}),
    {{4, 5, "Kitchen/Pide/PideBoard", false}},
    Lessons(5, {1, 3, 5, 8, 10, 13}),
});

INSTANTIATE_TEST_SUITE_P(Restaurants, GuidedChainTest, ::testing::ValuesIn(kGuidedLevels), [](const auto& info) {
    const Guided& guided = info.param;
    return fmt::format("Map{}Level{}{}{}", guided.map, guided.level, guided.burn ? "Bin" : "",
                       guided.silent ? "Silent" : "");
});

}  // namespace
