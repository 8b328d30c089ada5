/*
 * Runs the sugar game as a state machine that Update polls. Start launches the move of a cube to
 * the slingshot, and the end of that move sets Playing and enables the slingshot. Once a flying
 * cube has settled, SettleThrow disables the slingshot and WinLoseControl chooses between Won,
 * Lost and the next cube. CurrentGameState keeps these stages from overlapping, while
 * currentSugarIndex picks the cube in play from SugarsList. Enabling builds all of this anew, and
 * disabling tears it down.
 */
#include "MiniGameManager.h"

#include <fmt/format.h>

#include <cmath>

#include "MiniGameScreens.h"
#include "SlingShot.h"
#include "commerce/ads/AdsManager.h"
#include "engine/animation/TrailRenderer.h"
#include "engine/animation/Tweens.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneFiles.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "level/GameStateManager.h"
#include "shell/sound/SoundManagerWwise.h"

namespace meta {

ENGINE_TYPE(MiniGameManager);

using commerce::AdsManager;
using shell::SoundManagerWwise;

void PlayMiniGameSound(std::string_view event) {
    if (auto* sounds = SoundManagerWwise::Instance.Get()) sounds->PlayEvent(event);
}

engine::Tween TweenWorldPosition(const engine::Living& owner, engine::Object& target, glm::vec2 position,
                                 float duration) {
    // Both callbacks hold this reference instead of the plain object, so a target destroyed on the
    // way is skipped rather than touched.
    engine::Ref<engine::Object> moving(target);
    return engine::Tweens::To<glm::vec2>(
        owner, [moving] { return moving ? moving->WorldPosition() : glm::vec2(0); },
        [moving](glm::vec2 at) {
            if (moving) moving->SetWorldPosition(at);
        },
        position, duration);
}

namespace {

// The cube object itself stays active; only its colliders and image are switched, so a waiting
// cube is neither seen nor hit.
void SetSugarShown(engine::Object& sugar, bool shown) {
    for (auto* collider : sugar.GetAll<engine::Collider2D>()) collider->SetEnabled(shown);
    if (auto* image = sugar.FindInChildren<engine::Image>(true)) image->SetEnabled(shown);
}

}  // namespace

void MiniGameManager::Describe(engine::Fields<MiniGameManager>& fields) {
    fields("numberOfSugarsLeft", &MiniGameManager::numberOfSugarsLeft)(
        "succesfullSugarStats", &MiniGameManager::succesfullSugarStats)("sugarIconForSugarLeft",
                                                                        &MiniGameManager::sugarIconForSugarLeft)(
        "currentSugarIndex", &MiniGameManager::currentSugarIndex)("slingshot", &MiniGameManager::slingshot)(
        "CurrentGameState", &MiniGameManager::CurrentGameState)("inScoreZone", &MiniGameManager::inScoreZone)(
        "numberOfSugarWeHaveThrown", &MiniGameManager::numberOfSugarWeHaveThrown)(
        "sugarScore", &MiniGameManager::sugarScore)("scoreZone", &MiniGameManager::scoreZone)(
        "sugar", &MiniGameManager::sugar)("SugarsParent", &MiniGameManager::SugarsParent)(
        "SugarTrailParent", &MiniGameManager::SugarTrailParent)("bardak", &MiniGameManager::bardak)(
        "sugarSpawnPointGameObject", &MiniGameManager::sugarSpawnPointGameObject)(
        "bardakPos1", &MiniGameManager::bardakPos1)("bardakPos2", &MiniGameManager::bardakPos2)(
        "goalSugarNumber", &MiniGameManager::goalSugarNumber)("sugarNumber", &MiniGameManager::sugarNumber)(
        "throwSpeed", &MiniGameManager::throwSpeed)("randomIdleSpeed", &MiniGameManager::randomIdleSpeed);
}

void MiniGameManager::Start() {
    if (sugarSpawnPointGameObject) {
        const glm::vec2 spawn = sugarSpawnPointGameObject->WorldPosition();
        sugarSpawnPosition = {spawn.x, spawn.y, 0};
    }
}

void MiniGameManager::OnEnable() {
    PlayMiniGameSound(SoundManagerWwise::MG_Ambiance);
    PlayMiniGameSound(SoundManagerWwise::stop_level_music);
    goalSugarNumber = kSugarsPerGame;
    sugarNumber = kSugarsPerGame;
    currentSugarIndex = 0;
    numberOfSugarWeHaveThrown = 0;
    sugarScore = 0;
    // A cube that scored last in the previous game must not settle the first throw of this one.
    inScoreZone = false;
    // Needs sugarNumber to be reset already, as it sets both the count shown and the number of
    // cubes made.
    SummonSugars();
    // Tells the next Update to bring up the first cube, so the cubes must exist by now.
    CurrentGameState = MiniGameState::Start;
    DestroyKeptTrail();
    HideChildScreens();
    // The handle is kept so that OnDisable can stop the glass.
    glassMovement = StartRoutine(MovingIdle());
    AdsManager::ShowBannerAd(AdsManager::ShowAdSourceType::LoadingBanner, true);
}

void MiniGameManager::SummonSugars() {
    if (sugarIconForSugarLeft) sugarIconForSugarLeft->SetActive(true);
    ShowSugarsLeft();
    // Drops only the references; the cubes themselves are destroyed by DestroySugars when the
    // canvas is hidden.
    SugarsList.clear();
    // If any of these is not set, the list stays empty and CurrentSugar returns null.
    if (!sugarSpawnPointGameObject || !SugarsParent || sugar.value.empty()) return;
    const auto& source = engine::SceneFiles::RequireTemplate(sugar.value);
    for (int i = 0; i < sugarNumber; ++i) {
        engine::Object& cube = engine::SceneFiles::Instantiate(source, *sugarSpawnPointGameObject);
        cube.SetParent(*SugarsParent, true);
        InvisibleSugar(cube);
        SugarsList.emplace_back(cube);
    }
}

void MiniGameManager::ShowSugarsLeft() {
    if (numberOfSugarsLeft) numberOfSugarsLeft->SetText(fmt::format("x{}", sugarNumber));
}

void MiniGameManager::HideChildScreens() {
    if (auto* end = GetObject().FindInChildren<MinigameEndScreen>(true)) end->GetObject().SetActive(false);
    if (auto* pause = GetObject().FindInChildren<MiniGamePauseMenu>(true)) pause->GetObject().SetActive(false);
}

void MiniGameManager::OnDisable() {
    if (auto* sounds = SoundManagerWwise::Instance.Get()) {
        for (std::string_view event :
             {SoundManagerWwise::MG_Ambiance, SoundManagerWwise::MG_Catapult_Shot, SoundManagerWwise::MG_FoodNearMiss,
              SoundManagerWwise::MG_FoodOnFloor, SoundManagerWwise::MG_Applause})
            sounds->StopEvent(event, 0, &sounds->GetObject());
        sounds->PlayEvent(SoundManagerWwise::play_level_music);
    }
    DestroySugars();
    sugarScore = 0;
    // A game hidden in mid-flight would otherwise leave SugarFlying behind, and the next game
    // could take its first waiting cube for a thrown one.
    if (slingshot) slingshot->slingshotState = SlingshotState::Idle;
    if (auto* states = level::GameStateManager::Instance()) states->currentGameState = level::GameState::InMainMenu;
    glassMovement.Stop();
}

void MiniGameManager::DestroySugars() {
    // A thrown cube may be gone before the game ends, so an entry can be empty.
    for (auto& cube : SugarsList)
        if (cube) engine::Destroy(*cube);
    SugarsList.clear();
}

// Null means either that the index is outside the list or that the cube has been destroyed. Update
// relies on the second case to see that a throw is over.
engine::Object* MiniGameManager::CurrentSugar() const {
    if (currentSugarIndex < 0 || currentSugarIndex >= static_cast<int>(SugarsList.size())) return nullptr;
    return SugarsList[static_cast<size_t>(currentSugarIndex)].Get();
}

engine::Object* MiniGameManager::KeptTrail() const {
    if (!SugarTrailParent || SugarTrailParent->ChildCount() == 0) return nullptr;
    return &SugarTrailParent->Child(0);
}

void MiniGameManager::DestroyKeptTrail() {
    if (auto* trail = KeptTrail()) engine::Destroy(*trail);
}

engine::Object* MiniGameManager::TrailOf(const engine::Object& cube) {
    // The renderer test tells a trail from some other child that happens to come first.
    if (cube.ChildCount() == 0 || !cube.Child(0).Get<engine::TrailRenderer>()) return nullptr;
    return &cube.Child(0);
}

// Does nothing while a trail is already kept, so the holder never gains a second one here.
void MiniGameManager::KeepTrailOf(const engine::Object& cube) {
    if (!SugarTrailParent || KeptTrail()) return;
    if (auto* trail = TrailOf(cube)) trail->SetParent(*SugarTrailParent, true);
}

void MiniGameManager::InvisibleSugar(engine::Object& cube) {
    SetSugarShown(cube, false);
}

void MiniGameManager::VisibleSugar(engine::Object& cube) {
    SetSugarShown(cube, true);
}

// At speed 0.5 the factor is 0.5 after 1 second, 1 after 2, 0.5 again after 3 and 0 after 4, so a
// round trip takes 2 / speed seconds. Neither argument may be negative: fmod keeps the sign, and
// the factor would leave the range 0 to 1.
float MiniGameManager::GlassPathFactor(double seconds, float speed) {
    const double u = std::fmod(seconds * speed, 2.0);
    return static_cast<float>(u <= 1.0 ? u : 2.0 - u);
}

engine::Routine MiniGameManager::MovingIdle() {
    for (;;) {
        co_await engine::EndOfFrame();
        if (!bardak || !bardakPos1 || !bardakPos2) continue;
        // The place follows from the clock rather than from added steps, so the frame rate does
        // not change the glass's pace.
        const float p = GlassPathFactor(engine::Time::Now(), randomIdleSpeed);
        const glm::vec2 from = bardakPos1->WorldPosition();
        bardak->SetWorldPosition(from + (bardakPos2->WorldPosition() - from) * p);
    }
}

void MiniGameManager::Update() {
    // The routine leaves Start in its first statement, which keeps later frames from launching it
    // again.
    if (CurrentGameState == MiniGameState::Start) StartRoutine(AnimateSugarToSlinghot());
    if (CurrentGameState == MiniGameState::Playing && slingshot &&
        slingshot->slingshotState == SlingshotState::SugarFlying) {
        const bool inFlight = CurrentSugar() != nullptr;
        // A cube in the score zone gets time to come to rest: at 1.5 seconds after the throw it
        // still counts as flying, at 2.1 it is settled. Outside the zone, a throw ends only when
        // the cube is gone.
        const bool settled = engine::Time::Now() - slingshot->timeSinceThrown > kSettleSeconds && inScoreZone;
        if (!inFlight || settled) SettleThrow();
    }
    HandleBackButton();
}

// Uses slingshot unchecked, so the caller must have tested it, as Update does.
void MiniGameManager::SettleThrow() {
    --sugarNumber;
    ShowSugarsLeft();
    slingshot->SetEnabled(false);
    StartRoutine(WinLoseControl());
    // Leaving Playing stops Update from settling the same throw again during WinLoseControl's
    // delay, while the slingshot still reads SugarFlying.
    CurrentGameState = MiniGameState::SugarMovingToSlingshot;
}

engine::Routine MiniGameManager::AnimateSugarToSlinghot() {
    CurrentGameState = MiniGameState::SugarMovingToSlingshot;
    engine::Object* cube = CurrentSugar();
    // The state has already changed by now, so Update does not try again on each frame.
    if (!cube || !slingshot || !slingshot->sugarWaitPosition) co_return;
    VisibleSugar(*cube);
    const glm::vec2 target = slingshot->sugarWaitPosition->WorldPosition();
    // The distance sets only how long the move lasts; the tween ends on the target whatever its
    // length.
    const float distance = glm::length(cube->WorldPosition() / kSugarDistanceScale - target);
    engine::Ref<engine::Object> moving(*cube);
    TweenWorldPosition(*this, *cube, target, distance / kSugarTweenSpeed / engine::Physics::kCanvasPerUnit)
        .OnComplete([this, moving] {
            // Playing begins only on arrival, and the slingshot is enabled together with the cube
            // it is to throw. The cube is held by reference object, since it must outlast this
            // routine.
            CurrentGameState = MiniGameState::Playing;
            if (!slingshot) return;
            slingshot->SetEnabled(true);
            slingshot->sugarToThrow = moving;
        });
    co_await engine::EndOfFrame();
}

engine::Routine MiniGameManager::WinLoseControl() {
    co_await engine::Seconds(kNextSugarDelay);
    // Tested before the check for remaining cubes, so a last cube that meets the goal wins instead
    // of losing.
    if (goalSugarNumber <= 0) {
        DestroyKeptTrail();
        CurrentGameState = MiniGameState::Won;
        co_return;
    }
    // With five cubes the last index is 4, and 5 == 4 + 1 ends the game.
    if (static_cast<int>(SugarsList.size()) == currentSugarIndex + 1) {
        DestroyKeptTrail();
        CurrentGameState = MiniGameState::Lost;
        co_return;
    }
    // Must be reset before the next cube brings back Playing, or Update would treat that cube as
    // already in flight.
    if (slingshot) slingshot->slingshotState = SlingshotState::Idle;
    inScoreZone = false;
    // Fetched before the index moves on, since CurrentSugar then means the next cube. It is null
    // if the thrown cube is gone, and then there is no trail to keep.
    engine::Object* cube = CurrentSugar();
    if (cube) KeepTrailOf(*cube);
    ++currentSugarIndex;
    StartRoutine(AnimateSugarToSlinghot());
    // Each further throw meets a glass of a new pace: a round trip takes from about 6.7 seconds at
    // 0.3 down to about 2.7 at 0.75.
    randomIdleSpeed = engine::Random::Shared().Range(kMinIdleSpeed, kMaxIdleSpeed);
}

bool MiniGameManager::PauseMenuShowing() const {
    auto* pause = GetObject().FindInChildren<MiniGamePauseMenu>(true);
    // Finding the menu is not enough, as the search can also return a hidden one.
    return pause && pause->GetObject().ActiveInHierarchy();
}

void MiniGameManager::HandleBackButton() {
    if (!engine::Input::BackPressed()) return;
    // Once the game is being left, the loading bar runs to its end whatever the player presses.
    auto* loading = GetObject().FindInChildren<LoadingScreenMiniGame>(true);
    if (loading && loading->GetObject().ActiveInHierarchy()) return;
    // Back works as a switch: it resumes from a showing pause menu and otherwise opens it through
    // the pause button. The return keeps one press from doing both.
    if (PauseMenuShowing()) {
        if (auto* pause = GetObject().FindInChildren<MiniGamePauseMenu>(true)) pause->Resume();
        return;
    }
    if (auto* button = GetObject().FindInChildren<MiniGamePauseButton>(true)) button->ShowMinigamePauseMenu();
}

}  // namespace meta
