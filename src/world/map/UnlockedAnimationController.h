#pragma once
// The celebration of a map that has just become reachable: its island rises out of the sea.

#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace engine {
class Image;
class Object;
}  // namespace engine

namespace shell {
class MenuScreen;
class MenuSystem;
class ParticleManager;
}  // namespace shell

namespace world {

// On the popup "UnlockAnimation" under the menu system. Plays it once per map, for the last map
// the player can now buy; a tap on it sends a coin to that island and closes it.
class UnlockedAnimationController : public engine::Component {
public:
    static constexpr const char* kScreenName = "UnlockAnimation";
    static constexpr const char* kIslandName = "Island";
    static constexpr const char* kNamePath = "NameRibbon/Name";
    static constexpr const char* kTrigger = "Unlock";
    static constexpr const char* kEndState = "UnlockAnimationEnd";
    static constexpr float kFade = 0.5f;
    static constexpr float kCoinFlightSeconds = 3;

    engine::Ref<engine::Object> animationObject;
    engine::Ref<engine::Image> islandImage;
    engine::Ref<shell::MenuSystem> menuSystem;
    engine::Ref<shell::ParticleManager> particleManager;

    static void Describe(engine::Fields<UnlockedAnimationController>& fields);

    // Plays the animation for the last reachable map, unless it is the first map or has played.
    void ShowAnimation();
    // The player tapped the animation.
    void OnAnimationTapped();

protected:
    void Awake() override;

private:
    engine::Routine WaitForTheEnd();
    shell::MenuScreen* ScreenOf() const;

    int shownMapID = 0;
    engine::RoutineHandle waitRoutine;
};

}  // namespace world
