/*
 * Gives the steps their common tools: limiting what may be touched, reaching the running level's
 * tutor, turning kinds and slots into translated names, and showing text and pointer. Each call
 * looks up level, manager and tutor anew and does nothing, or returns null or an empty string,
 * when one is absent. Steps can therefore call these without testing first.
 */
#include "TutorialState.h"

#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "GameTutorialManager.h"
#include "data/common/CommonDataManager.h"
#include "data/maps/DataManager.h"
#include "engine/core/Object.h"
#include "engine/text/Localization.h"
#include "kitchen/core/DragAndDropItem.h"
#include "kitchen/plates/PlateCell.h"
#include "level/GamePlayController.h"
#include "tutorial/tutor/Tutor.h"

namespace tutorial {

void TutorialState::ChangeRaycast(data::FoodTypeData foodType, kitchen::SlotType slotType, bool condition) {
    GameTutorialManager::ChangeRaycastAll(foodType, slotType, condition);
}

// Walks the forward links that the step table sets, so it needs a linked chain without a loop. A
// step with no successor returns itself.
TutorialState* TutorialState::GetLast() {
    TutorialState* last = this;
    while (last->NextState) last = last->NextState;
    return last;
}

// The shared ways of the steps.

data::FoodTypeData TutorialState::NoKind() {
    return data::FoodTypeData::Create(data::FoodType_Part1::Garbage, data::FoodType_Part2::_9);
}

GameTutorialManager* TutorialState::Manager() {
    auto* level = level::GamePlayController::Instance.Get();
    return level ? level->TutorialManager() : nullptr;
}

Tutor* TutorialState::GetTutor() {
    auto* manager = Manager();
    return manager ? manager->GetTutor() : nullptr;
}

namespace {

constexpr const char* kDishWithTerm = "Tutorial_DishWith";
constexpr const char* kListSeparatorTerm = "Tutorial_ListSeparator";

// A name the map's data gives but the texts lack shows nothing rather than a raw key.
std::string TranslateName(const std::string& term) {
    return !term.empty() && engine::Localization::HasTerm(term) ? engine::Localization::Translate(term) : "";
}

}  // namespace

std::string TutorialState::ItemName(data::FoodTypeData foodType) {
    const auto& common = data::CommonDataManager::Instance;
    if (!common || !common->dataManager) return "";
    return TranslateName(common->dataManager->GetFoodTypeString(foodType));
}

std::string TutorialState::DishName(const engine::Object& dish, data::FoodTypeData foodType) {
    const std::string base = ItemName(foodType);
    // A plate's cell stands beside its item, under the dish's root.
    const auto* item = dish.Get<kitchen::DragAndDropItem>();
    // Without a parent there is no root to search, and the plain item name is used.
    const auto* root = dish.Parent();
    const auto* plate = root ? root->FindInChildren<kitchen::PlateCell>() : nullptr;
    // The plate found under the root must hold this very item; otherwise its toppings belong to
    // something else.
    if (!item || !plate || plate->Item() != item) return base;
    std::vector<std::string> toppings;
    for (const auto* placed : plate->GetPlacedItems()) {
        std::string name = ItemName(placed->initialFoodTypeID);
        // Toppings are compared by translated name, not by kind, so names A, A, B are listed as A
        // and B. Those without a translation are left out.
        if (name.empty() || std::ranges::find(toppings, name) != toppings.end()) continue;
        toppings.push_back(std::move(name));
    }
    // With either half missing the joining phrase would read wrongly, so the base name stands
    // alone, even if empty.
    if (toppings.empty() || base.empty()) return base;
    std::string joined;
    for (const auto& name : toppings) {
        if (!joined.empty()) joined += Translate(kListSeparatorTerm);
        joined += name;
    }
    return Translate(kDishWithTerm, base, joined);
}

std::string TutorialState::SlotName(kitchen::SlotType slotType) {
    const auto& common = data::CommonDataManager::Instance;
    if (!common || !common->dataManager) return "";
    return TranslateName(common->dataManager->GetSlotTypeString(slotType));
}

std::string TutorialState::Translate(const std::string& term) {
    return engine::Localization::Translate(term);
}

std::string TutorialState::Translate(const std::string& term, const std::string& first) {
    // The pattern is known only at run time, hence fmt::runtime. A translation that asks for more
    // arguments than are given here makes fmt throw. The form without arguments skips formatting,
    // so braces in its text stay as they are.
    return fmt::format(fmt::runtime(engine::Localization::Translate(term)), first);
}

std::string TutorialState::Translate(const std::string& term, const std::string& first, const std::string& second) {
    return fmt::format(fmt::runtime(engine::Localization::Translate(term)), first, second);
}

void TutorialState::Say(const std::string& text) {
    auto* tutor = GetTutor();
    if (!tutor) return;
    tutor->ActivateTutorPerson(true);
    tutor->SetText(text);
}

void TutorialState::PointAt(engine::Object& target) {
    auto* tutor = GetTutor();
    if (!tutor) return;
    tutor->ActivateTutorPointer(true, false);
    tutor->ChangeTutorPointerPosition(target.WorldPosition());
    // Comes after the pointer is placed, since the person stands according to the same target.
    tutor->SetTutorPositionAccordingToPointer(&target);
}

}  // namespace tutorial
