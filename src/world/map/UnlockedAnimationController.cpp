/*
 * Shows a popup once for the last unlocked map and closes it in one of two ways: its animator
 * reaches kEndState, or the player taps it. ShowAnimation decides whether the popup is due, fills
 * in its picture and name, marks the map as played and starts WaitForTheEnd as a routine.
 * OnAnimationTapped stops that routine first, then sends a coin towards the island of shownMapID,
 * the id stored by ShowAnimation.
 */
#include "UnlockedAnimationController.h"

#include <fmt/format.h>

#include "MapButton.h"
#include "data/maps/MapRequirementsInfo.h"
#include "data/save/SaveManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/text/Localization.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "shell/effects/ParticleManager.h"
#include "shell/menus/MenuSystem.h"
#include "shell/sound/SoundManagerWwise.h"

namespace world {

ENGINE_TYPE(UnlockedAnimationController);

namespace {

// The island button of a map, shown or not; null when the world map has none.
MapButton* IslandOf(const engine::Object& anywhere, int mapID) {
    engine::Scene* scene = anywhere.GetScene();
    if (!scene) return nullptr;
    for (MapButton* island : scene->Root().FindAllInChildren<MapButton>(true))
        if (island->MapID() == mapID) return island;
    return nullptr;
}

}  // namespace

void UnlockedAnimationController::Describe(engine::Fields<UnlockedAnimationController>& fields) {
    fields.Call("OnAnimationTapped", &UnlockedAnimationController::OnAnimationTapped);
}

void UnlockedAnimationController::Awake() {
    particleManager = shell::ParticleManager::Instance();
    menuSystem = GetObject().FindInParents<shell::MenuSystem>();
    animationObject = &GetObject();
    if (auto* island = GetObject().Find(kIslandName)) islandImage = island->Get<engine::Image>();
}

void UnlockedAnimationController::ShowAnimation() {
    const int map = data::SaveManager::GetLastUnlockedMapID();
    const auto* maps = data::MapRequirementsInfo::Instance();
    // The map at index 1 gets no popup. The menu is tested before the map is marked as played, so
    // a call that cannot show the popup leaves it due for a later one.
    if (!maps || maps->GetMapIndexByMapID(map) == 1 || data::SaveManager::GetUnlockedAnimationPlayed(map)) return;
    if (!menuSystem || !animationObject) return;
    shownMapID = map;
    const MapButton* island = IslandOf(GetObject(), map);
    const engine::Object* islandArt = island ? island->GetObject().Parent() : nullptr;
    const auto* art = islandArt ? islandArt->Get<engine::Image>() : nullptr;
    if (islandImage) {
        islandImage->SetSprite(art ? art->sprite.value : std::string());
        islandImage->GetObject().SetActive(art != nullptr);
    }
    if (engine::Object* name = animationObject->Find(kNamePath))
        if (auto* text = name->Get<engine::Text>())
            text->SetText(engine::Localization::Translate(fmt::format("Map{:02}Name", map)));
    menuSystem->ShowScreen(kScreenName, kFade, nullptr);
    if (auto* animator = animationObject->FindInChildren<engine::Animator>(true)) animator->SetTrigger(kTrigger);
    data::SaveManager::SetUnlockedAnimationPlayed(map);
    if (auto& sounds = shell::SoundManagerWwise::Instance)
        sounds->PlayEvent(shell::SoundManagerWwise::ui_chain_unlocked);
    // A wait left from an earlier showing could close this one, so it is stopped before the new
    // one starts.
    StopRoutine(waitRoutine);
    waitRoutine = StartRoutine(WaitForTheEnd());
}

engine::Routine UnlockedAnimationController::WaitForTheEnd() {
    auto* animator = animationObject ? animationObject->FindInChildren<engine::Animator>(true) : nullptr;
    engine::Ref<engine::Animator> watched(animator);
    // The wait also ends when the animator is missing or destroyed meanwhile; otherwise the popup
    // would stay open until tapped.
    auto ended = [watched] { return !watched || watched->GetCurrentStateInfo(0).IsName(kEndState); };
    co_await engine::Until(ended);
    // Goes back only while this popup is the current screen, or a screen opened over it would be
    // closed instead.
    if (menuSystem && menuSystem->CurrentScreen(false) == ScreenOf()) menuSystem->GoBack(kFade);
}

shell::MenuScreen* UnlockedAnimationController::ScreenOf() const {
    return animationObject ? animationObject->Get<shell::MenuScreen>() : nullptr;
}

void UnlockedAnimationController::OnAnimationTapped() {
    StopRoutine(waitRoutine);
    if (!particleManager) particleManager = shell::ParticleManager::Instance();
    const MapButton* island = IslandOf(GetObject(), shownMapID);
    const glm::vec2 target = island ? island->GetObject().WorldPosition() : glm::vec2(0);
    // The flight is a routine of the particle manager, not of this popup, which closes right
    // below. Without an island the coin flies to the origin.
    if (particleManager)
        particleManager->StartRoutine(particleManager->MoveParticleObject(
            particleManager->CoinCollectParticle(), glm::vec3(0), glm::vec3(target, 0), kCoinFlightSeconds, false));
    if (menuSystem && menuSystem->CurrentScreen(false) == ScreenOf()) menuSystem->GoBack(0);
}

}  // namespace world
