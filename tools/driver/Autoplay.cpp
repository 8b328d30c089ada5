// The driver's autoplay: the bot plays the running level to its end through real taps.

#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "Driver.h"
#include "Tree.h"
#include "bot/Planner.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/scene/Pools.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Input.h"
#include "engine/ui/Screen.h"
#include "kitchen/core/DragAndDropCell.h"
#include "kitchen/core/DragAndDropItem.h"
#include "kitchen/plates/PlateCell.h"
#include "level/GamePlayController.h"
#include "shell/menus/MenuSystem.h"
#include "tutorial/DisposeState.h"
#include "tutorial/GameTutorialManager.h"
#include "tutorial/tutor/TapToContinue.h"
#include "tutorial/tutor/Tutor.h"
#include "tutorial/tutor/TutorPointer.h"

namespace driver {

namespace {

constexpr double kDefaultTapsPerSecond = 2.5;
constexpr double kDoubleTapGapSeconds = 0.1;
// A swipe across a wrap: this far to the right, in this many moves of a frame each.
constexpr double kLookAgainSeconds = 0.1;
// While `tappables watch` runs, the tap targets are looked at this often during play.
constexpr double kTappableWatchSeconds = 0.5;
// Beyond the level's own length: the offers, the walks out and the end screens.
constexpr double kGraceSeconds = 120;
// The end screen fades in before it saves the play.
constexpr double kRecordsSeconds = 5;
// A swipe presses, strokes over this many frames and lifts.
constexpr int kStrokeFrames = 6;

// With GRILLMONT_BOT_TRACE set the bot says what it does, and shows the screen when it gives up.
bool Tracing() {
    static const bool tracing = std::getenv("GRILLMONT_BOT_TRACE") != nullptr;
    return tracing;
}

// The name of the screen on top of the menu stack, which says where the level stands.
std::string TopScreen() {
    engine::Scene* scene = engine::Scenes::Active();
    auto* menus = scene ? scene->Root().FindInChildren<shell::MenuSystem>(true) : nullptr;
    shell::MenuScreen* top = menus ? menus->CurrentScreen(false) : nullptr;
    return top ? top->GetObject().Name() : std::string();
}

bool OneOf(const std::string& name, std::initializer_list<const char*> names) {
    for (const char* candidate : names)
        if (name == candidate) return true;
    return false;
}

// The pixel at the centre of a wrap's plate, if a finger put there reaches the wrap at all: its
// dish lies over the plate's own image, and either takes the swipe.
std::optional<glm::vec2> SwipePixel(const engine::Object& target) {
    const auto* plate = target.Get<kitchen::PlateCell>();
    const engine::Object* root = plate ? plate->RootTransform() : nullptr;
    const auto corners = target.WorldCorners();
    const glm::vec2 pixel = engine::Screen::ToPixels((corners[0] + corners[2]) * 0.5f);
    const engine::Graphic* hit = engine::Input::Hit(engine::Screen::ToCanvas(pixel));
    if (!hit || !root || !hit->GetObject().IsChildOf(*root)) return std::nullopt;
    return pixel;
}

// The pixel at the centre of the object, if a tap there reaches it.
std::optional<glm::vec2> TapPixel(const engine::Object& target) {
    const auto corners = target.WorldCorners();
    const glm::vec2 pixel = engine::Screen::ToPixels((corners[0] + corners[2]) * 0.5f);
    const engine::Graphic* hit = engine::Input::Hit(engine::Screen::ToCanvas(pixel));
    if (!hit) return std::nullopt;
    const engine::Object& hitObject = hit->GetObject();
    if (&hitObject != &target && !hitObject.IsChildOf(target) && !target.IsChildOf(hitObject)) return std::nullopt;
    return pixel;
}

// The bin's lesson asks for a quick double tap on the burnt item; every other step for one tap.
bool CookAsksForDoubleTap(const level::GamePlayController& level) {
    const tutorial::GameTutorialManager* manager = level.TutorialManager();
    const tutorial::TutorialState* step = manager ? manager->GetCurrentState() : nullptr;
    return dynamic_cast<const tutorial::DisposeState*>(step) != nullptr;
}

// How `autoplay` plays: its pace, whether it must win, and whether it stops at the offers.
struct AutoplayOptions {
    double pace = kDefaultTapsPerSecond;
    bool mustWin = false;
    bool stopAtPopups = false;
};

AutoplayOptions ReadAutoplayOptions(const Command& command) {
    constexpr const char* kUsage = "usage: autoplay [TAPS_PER_S] [win] [popups]";
    if (command.args.size() > 3) throw CommandFailed(kUsage);
    AutoplayOptions options;
    if (!command.args.empty() && (!engine::text::ParseFloat(command.args[0], options.pace) || options.pace <= 0))
        throw CommandFailed("autoplay needs a positive number of taps a second");
    for (size_t i = 1; i < command.args.size(); ++i) {
        if (command.args[i] == "win") {
            options.mustWin = true;
        } else if (command.args[i] == "popups") {
            options.stopAtPopups = true;
        } else {
            throw CommandFailed(kUsage);
        }
    }
    return options;
}

// The kitchen is looked at while its clock runs: not under the goal card, a lesson or an offer.
bool KitchenInPlay(const level::GamePlayController& level, const std::string& top) {
    const tutorial::GameTutorialManager* lessons = level.TutorialManager();
    return top == level::GamePlayController::kGameMenuName && !level.isGameFinished &&
           !(lessons && lessons->IsTutorialActive());
}

const engine::Object* RootParent(const engine::Object& target) {
    const auto* item = target.Get<kitchen::DragAndDropItem>();
    const engine::Object* root = item ? item->RootTransform() : nullptr;
    return root ? root->Parent() : nullptr;
}

}  // namespace

// Where a player following the cook taps during a guided step: anywhere on the tap-to-continue
// area while it shows, or on the fingertip of the pointing hand. None while no step runs, the cook
// waits for something, or the hand shows a drag.
std::optional<glm::vec2> Driver::GuidedTapPixel(const level::GamePlayController& level) {
    const tutorial::GameTutorialManager* manager = level.TutorialManager();
    tutorial::Tutor* tutor = manager && manager->IsTutorialActive() ? manager->GetTutor() : nullptr;
    if (!tutor) return std::nullopt;
    if (tutor->IsTapToContinueActive()) {
        const auto* area = tutor->GetObject().FindInChildren<tutorial::TapToContinue>(true);
        if (area) return TapPixel(area->GetObject());
    }
    const auto* hand = tutor->GetObject().FindInChildren<tutorial::TutorPointer>(true);
    const engine::Object* tip = hand ? hand->GetObject().Find(tutorial::TutorPointer::kClickAnimName) : nullptr;
    if (!tip || !tip->ActiveInHierarchy()) return std::nullopt;
    return engine::Screen::ToPixels(tip->WorldPosition());
}

namespace {

// Where the cook's hand is while it shows a swipe rather than a tap: a player puts a finger on it
// and follows it.
std::optional<glm::vec2> GuidedStrokePixel(const level::GamePlayController& level) {
    const tutorial::GameTutorialManager* manager = level.TutorialManager();
    tutorial::Tutor* tutor = manager && manager->IsTutorialActive() ? manager->GetTutor() : nullptr;
    if (!tutor || tutor->IsTapToContinueActive()) return std::nullopt;
    const auto* hand = tutor->Pointer();
    if (!hand || !hand->GetObject().ActiveInHierarchy()) return std::nullopt;
    const engine::Object* tip = hand->GetObject().Find(tutorial::TutorPointer::kClickAnimName);
    if (tip && tip->ActiveInHierarchy()) return std::nullopt;
    return engine::Screen::ToPixels(hand->GetObject().WorldPosition());
}

}  // namespace

void Driver::TapAt(glm::vec2 pixel) {
    engine::Input::PointerDown(pixel);
    RunFrames(1);
    engine::Input::PointerUp(pixel);
    RunFrames(1);
}

void Driver::StrokeFrom(glm::vec2 from, glm::vec2 to) {
    engine::Input::PointerDown(from);
    RunFrames(1);
    for (int step = 1; step <= kStrokeFrames; ++step) {
        engine::Input::PointerMove(from + (to - from) * (static_cast<float>(step) / kStrokeFrames));
        RunFrames(1);
    }
    engine::Input::PointerUp(to);
    RunFrames(1);
}

void Driver::FollowStroke(glm::vec2 from) {
    // The hand slides on between frames; the finger goes where it went.
    engine::Input::PointerDown(from);
    RunFrames(1);
    glm::vec2 at = from;
    for (int step = 0; step < kStrokeFrames; ++step) {
        const level::GamePlayController* level = level::GamePlayController::Instance.Get();
        const auto hand = level ? GuidedStrokePixel(*level) : std::nullopt;
        at = hand && *hand != at ? *hand : at + glm::vec2(4, 4);
        engine::Input::PointerMove(at);
        RunFrames(1);
    }
    engine::Input::PointerUp(at);
    RunFrames(1);
}

long Driver::TapOnceOrTwice(glm::vec2 pixel, bool twice) {
    TapAt(pixel);
    if (!twice) return 2;
    const long gap = std::lround(kDoubleTapGapSeconds / kFrameSeconds);
    RunFrames(gap);
    TapAt(pixel);
    return gap + 4;
}

void Driver::Autoplay(const Command& command) {
    const auto [pace, mustWin, stopAtPopups] = ReadAutoplayOptions(command);
    level::GamePlayController* level = level::GamePlayController::Instance.Get();
    if (!level || level->isGameFinished) throw CommandFailed("no level is running");

    const long framesPerTap = std::max(2L, std::lround(1.0 / (pace * kFrameSeconds)));
    const long framesToLookAgain = std::lround(kLookAgainSeconds / kFrameSeconds);
    const double limit = level->TotalMapTime() + kGraceSeconds;
    bot::Planner planner;
    const long besidePoolsBefore = engine::Pools::MadeBesidePools();
    const long byPoolsBefore = engine::Pools::MadeByPools();
    const auto wallStart = std::chrono::steady_clock::now();
    long taps = 0;
    double played = 0;
    double watchedAt = -kTappableWatchSeconds;
    float clockAtLastLook = level->GamePlayData().GameTime();
    auto pass = [&](long frames) {
        RunFrames(frames);
        played += static_cast<double>(frames) * kFrameSeconds;
    };
    // A tap or stroke that took `used` frames, then the rest of the pause before the next.
    auto tapped = [&](long used) {
        ++taps;
        played += static_cast<double>(used) * kFrameSeconds;
        pass(std::max(0L, framesPerTap - used));
    };
    for (std::string top = TopScreen(); top != shell::MenuSystem::kRestartMenuName; top = TopScreen()) {
        if (played > limit) {
            if (Tracing()) Print(PrintTree());
            throw CommandFailed(fmt::format("the level did not end within {:.0f} s", limit));
        }
        level = level::GamePlayController::Instance.Get();
        if (!level) throw CommandFailed("the level was left");
        if (OneOf(top,
                  {level::GamePlayController::kMoreCustomersOfferName,
                   level::GamePlayController::kSecondChanceOfferName, level::GamePlayController::kLevelUpPopupName})) {
            if (stopAtPopups) break;
            engine::Input::Back();  // decline, or go on to the end screen
            pass(framesPerTap);
            ++taps;
            continue;
        }
        if (const auto guided = GuidedTapPixel(*level)) {
            if (Tracing()) std::fprintf(stderr, "%.1f follow the cook\n", played);
            tapped(TapOnceOrTwice(*guided, CookAsksForDoubleTap(*level)));
            continue;
        }
        if (const auto stroke = GuidedStrokePixel(*level)) {
            if (Tracing()) std::fprintf(stderr, "%.1f follow the cook's stroke\n", played);
            FollowStroke(*stroke);
            tapped(kStrokeFrames + 2);
            continue;
        }
        const float clock = level->GamePlayData().GameTime();
        if (played - watchedAt >= kTappableWatchSeconds) {
            if (clock > clockAtLastLook && KitchenInPlay(*level, top)) WatchTappables();
            watchedAt = played;
            clockAtLastLook = clock;
        }
        std::optional<bot::Action> action;
        if (engine::Time::Scale() > 0 && !level->isGameFinished) action = planner.Next(*level, float(played));
        if (!action) {
            pass(framesToLookAgain);
            continue;
        }
        engine::Object& target = *action->target;
        if (Tracing()) std::fprintf(stderr, "%.1f %s %s\n", played, action->reason.c_str(), target.Path().c_str());
        const bool swipe = action->kind == bot::Action::Kind::Swipe;
        // A wrap is stroked wherever its fillings leave it uncovered; anything else at its centre.
        auto pixel = swipe ? SwipePixel(target) : std::nullopt;
        if (!pixel) pixel = TapPixel(target);
        if (!pixel) {  // covered: a finger cannot reach it now
            planner.Tried(*action, float(played));
            pass(1);
            continue;
        }
        const engine::Object* before = RootParent(target);
        if (swipe) {
            const glm::vec2 centre = engine::Screen::ToCanvas(*pixel);
            StrokeFrom(*pixel, engine::Screen::ToPixels(centre + action->stroke));
            tapped(kStrokeFrames + 2);
            planner.Tried(*action, float(played));  // rolled, it is not asked again; unrolled, it rests
            continue;
        }
        tapped(TapOnceOrTwice(*pixel, action->kind == bot::Action::Kind::DoubleTap));
        if (action->target && before && RootParent(*action->target) == before) planner.Tried(*action, float(played));
    }
    level = level::GamePlayController::Instance.Get();
    // A script may leave the level at once: let the end screen save the play first.
    if (level && !stopAtPopups)
        PassUntil(
            [] {
                const auto* running = level::GamePlayController::Instance.Get();
                return !running || running->RecordsWritten();
            },
            kRecordsSeconds, "the end screen saved no records");
    const bool passed = level && level->IsLevelPassed();
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    Print(fmt::format(
        "autoplay: level {} {}, {} coins, {} taps in {:.0f} s ({:.0f}x real time); "
        "{} made by pools with none free, {} beside their pools\n",
        level ? level->lastPlayedLevelID + 1 : 0, passed ? "passed" : "failed",
        level ? level->GamePlayData().TotalEarnings() : 0, taps, played, played / std::max(wall, 1e-6),
        engine::Pools::MadeByPools() - byPoolsBefore, engine::Pools::MadeBesidePools() - besidePoolsBefore));
    if (mustWin && !passed) throw CommandFailed("the bot did not reach the main goal");
}

}  // namespace driver
