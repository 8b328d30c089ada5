/*
 * Runs the random-boost start from the energy check to the loading of the level.
 * WatchAdAndStartTheLevelWithRandomBoost asks for a rewarded video, OnAdsResult lets only a
 * completed one through, and StartWithoutAdRandomBoost starts the Roulette routine unless one is
 * running. The routine clears BoostManager's flags, steps through the faces, sets the flag of the
 * last one and then asks the menu manager to load the game.
 */
#include "RandomBoostManager.h"

#include "BoostButton.h"
#include "BoostManager.h"
#include "data/common/CommonDataManager.h"
#include "data/save/SaveManager.h"
#include "engine/animation/PropertyTweens.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "level/screens/MenuManager.h"
#include "shell/menus/MenuSystem.h"
#include "shell/sound/SoundManagerWwise.h"
#include "world/levels/LevelDetails.h"

namespace meta {

ENGINE_TYPE(RandomBoostManager);

namespace {

// The roulette's faces change this often before it stops, whatever the face count.
constexpr int kFaceChanges = 10;

}  // namespace

void RandomBoostManager::Describe(engine::Fields<RandomBoostManager>& fields) {
    fields("panel", &RandomBoostManager::panel)("selectedBoostImage", &RandomBoostManager::selectedBoostImage)(
        "timer", &RandomBoostManager::timer);
    fields.Call("WatchAdAndStartTheLevelWithRandomBoost", &RandomBoostManager::WatchAdAndStartTheLevelWithRandomBoost);
    fields.Call("StartWithoutAdRandomBoost", &RandomBoostManager::StartWithoutAdRandomBoost);
}

// Must agree with the loop in Roulette: starting at 1 over 3 faces gives (1 + 10) % 3 = 2. The
// zero check avoids a remainder by zero.
int RandomBoostManager::FinalFace(int startIndex, int faceCount) {
    return faceCount > 0 ? (startIndex + kFaceChanges) % faceCount : 0;
}

void RandomBoostManager::Awake() {
    levelDetails = GetObject().FindInParents<world::LevelDetails>();
    if (levelDetails) boostManager = levelDetails->GetObject().FindInChildren<BoostManager>(true);
    for (BoostButton* face : GetObject().FindAllInChildren<BoostButton>(true)) boostButtons.emplace_back(face);
    menuSystem = GetObject().FindInParents<shell::MenuSystem>();
}

void RandomBoostManager::OnEnable() {
    // A roulette that did not reach its end would leave this set, and every later start would be
    // refused.
    running = false;
    if (panel) panel->SetActive(false);
}

void RandomBoostManager::WatchAdAndStartTheLevelWithRandomBoost() {
    using commerce::AdsManager;
    // Checked before the video, so that nobody watches one without the unit of Health asked for
    // here. StartWithoutAdRandomBoost makes no such check.
    if (!data::SaveManager::HasSufficientMoney(data::MoneyType::Health, 1)) {
        if (menuSystem) menuSystem->ShowScreen(kNotEnoughEnergyPopUp, kPopupFade, nullptr);
        return;
    }
    AdsManager::ShowRewardedAdOrWarn(AdsManager::ShowAdSourceType::RandomBoost, *this,
                                     &RandomBoostManager::OnAdsResult);
}

void RandomBoostManager::OnAdsResult(commerce::AdsManager::ShowAdsResult result) {
    if (result == commerce::AdsManager::ShowAdsResult::Completed) StartWithoutAdRandomBoost();
}

void RandomBoostManager::StartWithoutAdRandomBoost() {
    // The details may have closed while a video played.
    if (running || boostButtons.empty() || !ActiveAndEnabled()) return;
    // Set before the routine starts, so a second call is turned away. The empty check above
    // matters too, as Roulette takes a remainder by the number of faces.
    running = true;
    StartRoutine(Roulette(), "Roulette");
}

void RandomBoostManager::ShowFace(int index) {
    // The index must lie within boostButtons. A face that is gone leaves the previous picture
    // standing.
    const auto& face = boostButtons[static_cast<size_t>(index)];
    if (selectedBoostImage && face) selectedBoostImage->SetSprite(face->GetBoostSprite().value);
}

engine::Routine RandomBoostManager::Roulette() {
    if (panel) panel->SetActive(true);
    // A boost chosen by hand is neither in force nor spent on this road.
    if (boostManager) boostManager->ResetBoosts();
    const int faces = static_cast<int>(boostButtons.size());
    int index = engine::Random::Shared().Range(0, faces);
    float slowDown = 0;
    timer = kRouletteSeconds;
    while (timer >= 0) {
        index = (index + 1) % faces;
        ShowFace(index);
        const float step = slowDown + kFirstStep;
        // The timer falls by the planned step, not by measured time, so the number of changes does
        // not depend on the frame rate. Steps of 0.1, 0.15, 0.2 and so on use 2.7 of the 3 seconds
        // after nine changes; the tenth takes 0.55, leaves -0.25 and ends the loop. Changing the
        // duration or either step constant can change that count, and kFaceChanges must follow.
        timer -= step;
        co_await engine::Seconds(step);
        slowDown += kSlowDown;
    }
    if (selectedBoostImage) {
        engine::Ref<engine::Image> image = selectedBoostImage;
        // Scale is set to 1 first, so the pulse to 1.25 and back begins from the same size each
        // time. The routine does not wait for the pulse.
        selectedBoostImage->GetObject().SetScale(glm::vec3(1));
        engine::TweenScale(selectedBoostImage->GetObject(), glm::vec3(kEndScale), kEndScaleSeconds).OnComplete([image] {
            if (image) engine::TweenScale(image->GetObject(), glm::vec3(1), kEndScaleSeconds);
        });
    }
    // Done before the load below, so the flag is already set when the level is started. The face
    // is not marked as selected, which keeps UseTheBoosts from charging for it.
    if (const auto& face = boostButtons[static_cast<size_t>(index)]; face && boostManager)
        boostManager->BoostInitialization(face->GetBoostType(), true);
    running = false;
    auto& common = data::CommonDataManager::Instance;
    auto* loader = GetObject().FindInParents<level::MenuManager>();
    if (loader && common && levelDetails)
        loader->LoadGameCanvasAndStartTheGame(common->mapID, levelDetails->GetCurrentlySelectedMapId());
    if (auto* sounds = shell::SoundManagerWwise::Instance.Get())
        sounds->PlayEvent(shell::SoundManagerWwise::ui_level_selected);
}

}  // namespace meta
