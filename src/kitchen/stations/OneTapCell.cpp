/*
 * Turns a press into new items in the free cells of a slot group. OnPointerDown takes tapLock and
 * starts CheckDragBeforeTap, which after a short wait calls OnTap and so
 * CreateTheItemInSuitableCell; that picks cells through IsSuitable and fills them through
 * FillCell. The cell list is built in Start, and dispensers with a differently upgraded group read
 * it again on each creation. Cooking stations in the list are handed a pointer to this dispenser.
 */
#include "OneTapCell.h"

#include "PlayConditions.h"
#include "PreparedItemCell.h"
#include "data/EnumName.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "kitchen/core/DragAndDropItem.h"
#include "kitchen/holders/ItemHolderCell.h"
#include "level/GamePlayController.h"
#include "tutorial/GameTutorialManager.h"
#include "world/upgrades/SlotUpgrader.h"
#include "world/upgrades/UpgradableImage.h"

namespace kitchen {

using level::GamePlayController;

ENGINE_TYPE(OneTapCell);

void OneTapCell::Describe(engine::Fields<OneTapCell>& fields) {
    fields.Inherit<Cell>();
    fields("foodTypeID", &OneTapCell::foodTypeID)("noMultiplerInUpgradeMenu", &OneTapCell::noMultiplerInUpgradeMenu);
    fields("targetSlotParent", &OneTapCell::targetSlotParent)("targetSlotToFill", &OneTapCell::targetSlotToFill);
    fields("isSlotUpgradesDifferently", &OneTapCell::isSlotUpgradesDifferently);
    fields("fillAllCells", &OneTapCell::fillAllCells);
    fields.Call("OnTap", &OneTapCell::OnTap).Call("Upgrade", &OneTapCell::Upgrade);
}

void OneTapCell::Start() {
    if (auto* picture = GetObject().FindInChildren<world::UpgradableImage>(); picture && picture->Image())
        imageVisualOfTheCell = picture->Image();
    else
        imageVisualOfTheCell = GetObject().Get<engine::Image>();
    PlayConditions::EnsurePool(foodTypeID);
    PlayConditions::RegisterUpgradable(*this);
    // Without a group of its own the dispenser keeps the slot type the scene gave it.
    if (!isSlotUpgradesDifferently && targetSlotParent) slotType = targetSlotParent->slotType;
    FillCelllist();
}

void OneTapCell::OnEnable() {
    tutorial::GameTutorialManager::OnTutorialize.Add(this, &OneTapCell::StartOrEndTutorial);
    GamePlayController::OnResetGameMechanics.Add(this, &OneTapCell::ResetObjectAtTheEnd);
}

void OneTapCell::OnDisable() {
    tutorial::GameTutorialManager::OnTutorialize.Remove(this, &OneTapCell::StartOrEndTutorial);
    GamePlayController::OnResetGameMechanics.Remove(this, &OneTapCell::ResetObjectAtTheEnd);
}

void OneTapCell::OnDestroy() {
    PlayConditions::UnregisterUpgradable(*this);
}

void OneTapCell::FillCelllist() {
    cellList.clear();
    // The parent wins when both refs are set; targetSlotToFill counts only without it.
    const auto* group = targetSlotParent ? targetSlotParent.Get() : targetSlotToFill.Get();
    if (!group) {
        engine::Log::Error("TargetSlotParent and TargetSlotToFill both empty -- cellList null");
        return;
    }
    for (const auto& cell : group->CellList()) {
        if (!cell) continue;
        cellList.push_back(cell);
        if (auto* station = dynamic_cast<PreparedItemCell*>(cell.Get())) station->TapCellOfItem(this);
    }
}

void OneTapCell::OnPointerDown(const engine::PointerEvent&) {
    // The lock is held until CheckDragBeforeTap ends or a level reset clears it; presses in
    // between are ignored.
    if (tapLock) return;
    tapLock = true;
    StartRoutine(CheckDragBeforeTap());
}

engine::Routine OneTapCell::CheckDragBeforeTap() {
    co_await engine::Seconds(kPressSeconds);
    // An item picked by now means the press belongs to a drag, so nothing is dispensed, but the
    // lock is released either way.
    if (!PlayConditions::ItemPicked()) OnTap();
    tapLock = false;
}

void OneTapCell::OnTap() {
    CreateTheItemInSuitableCell();
}

void OneTapCell::ResetObjectAtTheEnd() {
    // Undoes what a tutorial or a press cut short may have left: a raycast switched off or a lock
    // still held.
    MakeRaycast(true);
    tapLock = false;
}

bool OneTapCell::IsSuitable(DragAndDropCell& cell) const {
    auto* root = cell.RootTransform();
    // An item anywhere below the root makes the cell occupied.
    if (!root || root->FindInChildren<DragAndDropItem>()) return false;
    auto* station = dynamic_cast<PreparedItemCell*>(&cell);
    // Accepted before the attachedCell test, so an automatic station can be refilled even while
    // the item that left it still has it as its attached cell.
    if (station && station->isAutomatic) return true;
    // A plain holder stays free for the item the player is moving out of it.
    return DragAndDropItem::attachedCell.Get() != &cell;
}

void OneTapCell::FillCell(DragAndDropCell& cell, std::vector<engine::Ref<engine::Object>>& created) {
    engine::Object* spawned = PlayConditions::SpawnItem(foodTypeID);
    if (spawned) {
        created.emplace_back(spawned);
        auto* item = DragAndDropItem::GetMainItem(spawned);
        auto* holder = cell.RootTransform()->FindInChildren<ItemHolderCell>();
        if (!item || !holder) {
            engine::Log::Error("Created object is not a drag and drop item");
        } else if (!holder->PlaceItemForCells(item)) {
            // The holder refused the item, so it is removed instead of being left without a cell.
            item->RemoveTheItem();
        }
    }
    // Sent for each suitable cell tried, even when nothing was spawned or placed.
    PlayConditions::Report(tutorial::TutorialEvent::CellTapped, &GetObject(), nullptr);
}

// Returns the objects that were spawned, which is not the same as those placed: one that its
// holder refused is listed too. The result is empty when no cell is suitable.
std::vector<engine::Ref<engine::Object>> OneTapCell::CreateTheItemInSuitableCell() {
    if (!isSlotUpgradesDifferently && targetSlotParent) slotType = targetSlotParent->slotType;
    // The first child with a group at or below it supplies the cells, so an upgrade that changes
    // the groups is picked up here. If no child has one, the earlier list stays in use.
    if (isSlotUpgradesDifferently && targetSlotParent) {
        auto& parent = targetSlotParent->GetObject();
        for (size_t i = 0; i < parent.ChildCount(); ++i) {
            auto* group = parent.Child(i).FindInChildren<world::SlotUpgrader>(true);
            if (!group) continue;
            cellList = group->CellList();
            break;
        }
    }
    std::vector<engine::Ref<engine::Object>> created;
    // Runs from the last cell to the first: with cells 0 and 2 free out of three, a single tap
    // fills cell 2 and the next one cell 0.
    for (size_t i = cellList.size(); i-- > 0;) {
        // Copied: a placement may reach code that changes the list.
        engine::Ref<DragAndDropCell> cell = cellList[i];
        if (!cell || !cell->ActiveAndEnabled()) continue;
        // Linked again because the list may just have been replaced, and before the suitability
        // test so that occupied stations are linked as well.
        if (auto* station = dynamic_cast<PreparedItemCell*>(cell.Get())) station->TapCellOfItem(this);
        if (!IsSuitable(*cell)) continue;
        FillCell(*cell, created);
        // Ends after the first suitable cell, whether or not its filling succeeded.
        if (!fillAllCells) break;
    }
    return created;
}

std::string OneTapCell::GetPrefabName() {
    return data::EnumName(slotType);
}

void OneTapCell::Upgrade() {
    // A dispenser with its own upgrade group, or with no parent, does nothing here.
    if (!isSlotUpgradesDifferently && targetSlotParent) targetSlotParent->ArrangeMachineActivations(true);
}

engine::SpriteName OneTapCell::GetSprite() const {
    return imageVisualOfTheCell ? imageVisualOfTheCell->sprite : engine::SpriteName{};
}

// A notice for this dispenser sets its raycast to the condition, any other notice to the opposite.
// So when another slot's step starts (true) this one stops taking presses, and when that step ends
// (false) it takes them again; the end of its own step turns it off.
void OneTapCell::StartOrEndTutorial(data::FoodTypeData foodType, SlotType noticeSlot, bool condition) {
    if (!ActiveAndEnabled()) return;
    if (noticeSlot == SlotType::OneTapCell && foodType == foodTypeID) {
        MakeRaycast(condition);
        if (condition) PlayConditions::AddTutorialized(&GetObject());
        return;
    }
    MakeRaycast(!condition);
}

int OneTapCell::UpgradeLevelOf(const std::string& key) {
    return PlayConditions::UpgradeLevel(key);
}

}  // namespace kitchen
