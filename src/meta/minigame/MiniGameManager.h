#pragma once
// One game of the sugar slingshot: five cubes thrown one after another at a moving tea glass.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <string_view>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class Text;
}  // namespace engine

namespace engine {
class Tween;
}  // namespace engine

namespace meta {

class SlingShot;

// Plays a sound event of the bank on the sound manager, when there is one.
void PlayMiniGameSound(std::string_view event);
// Moves an object to a point of the canvas over a time; the tween dies with its owner.
engine::Tween TweenWorldPosition(const engine::Living& owner, engine::Object& target, glm::vec2 position,
                                 float duration);

enum class MiniGameState { Start, SugarMovingToSlingshot, Playing, Won, Lost, EndScreen };

// On the mini-game canvas. Each activation starts a fresh game: it lays out five hidden cubes,
// moves them one by one onto the catapult, waits until each throw is settled, and ends in Won
// (every cube needed has landed) or Lost (no cube left). Hiding the canvas ends the game at once.
class MiniGameManager : public engine::Component {
public:
    static constexpr int kSugarsPerGame = 5;
    static constexpr float kSettleSeconds = 2.0f;
    static constexpr float kNextSugarDelay = 1.0f;
    static constexpr float kSugarTweenSpeed = 15.0f;
    static constexpr float kSugarDistanceScale = 10.0f;
    static constexpr float kMinIdleSpeed = 0.3f;
    static constexpr float kMaxIdleSpeed = 0.75f;
    static constexpr const char* kSugarTag = "Sugar";

    static void Describe(engine::Fields<MiniGameManager>& fields);

    void SummonSugars();
    void DestroySugars();
    engine::Routine AnimateSugarToSlinghot();
    engine::Routine WinLoseControl();
    engine::Routine MovingIdle();
    void HandleBackButton();
    static void InvisibleSugar(engine::Object& cube);
    static void VisibleSugar(engine::Object& cube);

    // Where the glass stands on its path at a time: a triangle wave from one end to the other.
    static float GlassPathFactor(double seconds, float speed);
    engine::Object* CurrentSugar() const;
    // The first child of the trail holder, the trail that the last cube left, or none.
    engine::Object* KeptTrail() const;
    void DestroyKeptTrail();
    // The trail holder of a cube, its first child, unless the cube has already left it behind.
    static engine::Object* TrailOf(const engine::Object& cube);
    // Leaves the cube's trail under the trail holder when the holder keeps none yet.
    void KeepTrailOf(const engine::Object& cube);

    engine::Ref<engine::Text> numberOfSugarsLeft;
    engine::Ref<engine::Text> succesfullSugarStats;
    engine::Ref<engine::Object> sugarIconForSugarLeft;
    int currentSugarIndex = 0;
    engine::Ref<SlingShot> slingshot;
    MiniGameState CurrentGameState = MiniGameState::Start;
    std::vector<engine::Ref<engine::Object>> SugarsList;
    std::vector<engine::Ref<engine::Object>> SugarsList2;
    bool inScoreZone = false;
    int numberOfSugarWeHaveThrown = 0;
    int sugarScore = 0;
    engine::Ref<engine::Object> scoreZone;
    engine::TemplateName sugar;
    engine::Ref<engine::Object> SugarsParent;
    engine::Ref<engine::Object> SugarTrailParent;
    engine::Ref<engine::Object> bardak;
    engine::Ref<engine::Object> sugarSpawnPointGameObject;
    glm::vec3 sugarSpawnPosition{0};
    engine::Ref<engine::Object> bardakPos1;
    engine::Ref<engine::Object> bardakPos2;
    glm::vec3 newBardakPos{0};
    int goalSugarNumber = kSugarsPerGame;
    int sugarNumber = kSugarsPerGame;
    float throwSpeed = 0;
    float randomIdleSpeed = 0.5f;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void ShowSugarsLeft();
    void SettleThrow();
    void HideChildScreens();
    bool PauseMenuShowing() const;

    engine::RoutineHandle glassMovement;
};

}  // namespace meta

ENGINE_ENUM(meta::MiniGameState, "Start", "SugarMovingToSlingshot", "Playing", "Won", "Lost", "EndScreen");
