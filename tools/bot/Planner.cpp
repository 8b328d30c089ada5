#include "Planner.h"

#include "kitchen/core/DragAndDropCell.h"
#include "kitchen/core/DragAndDropItem.h"
#include "kitchen/holders/PrepCondItemHolderCell.h"
#include "kitchen/plates/LocationHolder.h"
#include "kitchen/plates/LocationHolderManager.h"
#include "kitchen/plates/PlateCell.h"
#include "kitchen/plates/RollablePlateCell.h"
#include "kitchen/stations/BurnableItem.h"
#include "kitchen/stations/BurnableItemCell.h"
#include "kitchen/stations/DonerMachine.h"
#include "kitchen/stations/OneTapCell.h"
#include "kitchen/stations/PreparedItem.h"
#include "kitchen/stations/SlotPreparedOneTapCell.h"
#include "kitchen/stations/SwipeListener.h"
#include "kitchen/stations/TapBehaviour.h"
#include "kitchen/stations/TapBoardCell.h"
#include "level/GamePlayController.h"
#include "level/customers/CustomerCell.h"
#include "world/upgrades/SlotUpgrader.h"

namespace bot {

namespace {

using kitchen::DragAndDropCell;
using kitchen::DragAndDropItem;
using kitchen::PlateCell;

// A send that found no place is not tried again for this long.
constexpr float kRestSeconds = 2.5f;
// How far a finger strokes a wrap or a spit, in canvas units.
constexpr float kStrokeLength = 90;

bool Takes(const engine::Image* image) {
    return image && image->raycastTarget && image->GetObject().ActiveInHierarchy();
}

// The cell an item lies in, found as the tap finds it: below the parent of the item's root.
DragAndDropCell* CellOf(const DragAndDropItem& item) {
    const engine::Object* root = item.RootTransform();
    if (!root || !root->Parent()) return nullptr;
    return root->Parent()->FindInChildren<DragAndDropCell>();
}

// The item lying in a plate's location, if any.
DragAndDropItem* ContentAt(const PlateCell& plate, size_t index) {
    const kitchen::LocationHolderManager* manager = plate.GetLocationHolderManager();
    if (!manager || index >= manager->GetLocationHolders().size()) return nullptr;
    const kitchen::LocationHolder* location = manager->GetLocationHolders()[index].Get();
    return location ? location->GetObject().FindInChildren<DragAndDropItem>() : nullptr;
}

// A side goes onto a plate only once its main food lies there, unless the plate is itself a dish.
bool CarriesMain(const PlateCell& plate) {
    if (plate.Item() && plate.Item()->isMainItem) return true;
    for (const DragAndDropItem* placed : plate.GetPlacedItems())
        if (placed->isMainItem) return true;
    return false;
}

size_t LocationCount(const PlateCell& plate) {
    const kitchen::LocationHolderManager* manager = plate.GetLocationHolderManager();
    return manager ? manager->GetLocationHolders().size() : 0;
}

bool IsBurnt(const DragAndDropItem& item) {
    if (item.CurrentTypeID().foodTypePart1 == data::FoodType_Part1::Garbage) return true;
    const auto* burnable = item.GetObject().Get<kitchen::BurnableItem>();
    return burnable && burnable->GetIsBurned();
}

// Whether a tap on an item in `cell` can reach `destination` through the cell's target groups.
bool Reaches(const DragAndDropCell& cell, const engine::Object& destination) {
    for (const auto& group : cell.InitialTargetCell())
        if (group && destination.IsChildOf(group->GetObject())) return true;
    return false;
}

// The stroke a swipe-worked dispenser waits for now, if any: left to turn, down to cut.
std::optional<glm::vec2> AwaitedStroke(const kitchen::DonerMachine& doner) {
    const auto* ready = dynamic_cast<const kitchen::DonerMachine::ReadyState*>(&doner.CurrentState());
    if (!ready) return std::nullopt;
    return ready->IsSlice() ? glm::vec2(0, -kStrokeLength) : glm::vec2(-kStrokeLength, 0);
}

// Whether one of the cell's target groups has a free holder that keeps this item as it is cooked.
bool HasWarmerFor(const DragAndDropCell& cell, DragAndDropItem& item) {
    for (const auto& group : cell.InitialTargetCell()) {
        if (!group) continue;
        for (auto* holder : group->GetObject().FindAllInChildren<kitchen::PrepCondItemHolderCell>()) {
            const engine::Object* root = holder->RootTransform();
            if (holder->ActiveAndEnabled() && root && !root->FindInChildren<DragAndDropItem>() &&
                holder->CanAcceptItem(&item))
                return true;
        }
    }
    return false;
}

bool IsCooked(const DragAndDropItem& item) {
    const auto* prepared = dynamic_cast<const kitchen::PreparedItem*>(&item);
    return prepared && prepared->isPrepared && !IsBurnt(item);
}

// Whether every location that the order fills holds something on the plate.
bool HoldsAllOf(const PlateCell& plate, const PlateCell& order) {
    for (size_t index = 0; index < LocationCount(order); ++index)
        if (ContentAt(order, index) && !ContentAt(plate, index)) return false;
    return true;
}

// Whether a plate holds nothing that the order lacks, so that it can still become the order.
bool Fits(const PlateCell& plate, const PlateCell& order) {
    const DragAndDropItem* own = plate.Item();
    const DragAndDropItem* asked = order.Item();
    if (!own || !asked || !(own->initialFoodTypeID == asked->initialFoodTypeID)) return false;
    if (LocationCount(plate) != LocationCount(order)) return false;
    for (size_t index = 0; index < LocationCount(order); ++index) {
        const DragAndDropItem* laid = ContentAt(plate, index);
        const DragAndDropItem* wanted = ContentAt(order, index);
        // A dish laid on a dish (a wrap on a tray) must be the one asked for, not just its kind.
        if (laid && !(wanted && wanted->Equals(laid))) return false;
    }
    return true;
}

size_t LaidCount(const PlateCell& plate) {
    size_t laid = 0;
    for (size_t index = 0; index < LocationCount(plate); ++index)
        if (ContentAt(plate, index)) ++laid;
    return laid;
}

// The plate that a tap sending `item` towards `destination` fills. The game offers what a tap
// sends to the plates of the group from the last one back, and the first that takes it keeps it,
// so this need not be the plate that the player has in mind.
PlateCell* RoutedPlate(DragAndDropItem& item, const DragAndDropCell& from, const engine::Object& destination) {
    for (const auto& group : from.InitialTargetCell()) {
        if (!group || !destination.IsChildOf(group->GetObject())) continue;
        const auto plates = group->GetObject().FindAllInChildren<PlateCell>();
        for (auto it = plates.rbegin(); it != plates.rend(); ++it) {
            PlateCell* plate = *it;
            if (!plate->ActiveAndEnabled() || !item.RootTransform()) continue;
            if (plate->GetObject().IsChildOf(*item.RootTransform())) continue;
            const DragAndDropItem* dish = plate->Item();
            if (!item.isMainItem && !(dish && dish->isMainItem) && !CarriesMain(*plate)) continue;
            kitchen::LocationHolderManager* manager = plate->GetLocationHolderManager();
            if (manager && manager->CanItemBeAccepted(&item, false)) return plate;
        }
    }
    return nullptr;
}

bool HasRoom(const kitchen::OneTapCell& dispenser) {
    for (const auto& cell : dispenser.CellList()) {
        if (!cell || !cell->ActiveAndEnabled()) continue;
        const engine::Object* root = cell->RootTransform();
        if (root && !root->FindInChildren<DragAndDropItem>()) return true;
    }
    return false;
}

}  // namespace

std::optional<Action> Planner::Next(level::GamePlayController& level, float now) {
    if (DragAndDropItem::draggedItem) return std::nullopt;
    Look(level);
    if (auto serve = Serve(now)) return serve;
    if (auto bin = BinBurnt(now)) return bin;
    if (auto warm = KeepWarm(now)) return warm;
    for (DragAndDropItem* wanted : wanted_)
        if (auto step = Advance(*wanted, now)) return step;
    return std::nullopt;
}

bool Planner::Wanted(const PlateCell& plate) const {
    for (const DragAndDropItem* wanted : wanted_) {
        const engine::Object* root = wanted->RootTransform();
        if (!root) continue;
        for (const PlateCell* order : root->FindAllInChildren<PlateCell>())
            if (Fits(plate, *order)) return true;
    }
    return false;
}

void Planner::Tried(const Action& action, float now) {
    if (action.target && !action.repeatable) resting_[action.target.Get()] = now + kRestSeconds;
}

void Planner::Look(level::GamePlayController& level) {
    wanted_.clear();
    items_.clear();
    plates_.clear();
    dispensers_.clear();
    for (level::CustomerCell* seat : level.GetOrderedCustomerList()) {
        if (seat->CustomerState() != level::CustomerCell::StateOfTheCustomer::Waiting) continue;
        for (const auto& copy : seat->GetExpectedItems())
            if (copy) wanted_.push_back(copy.Get());
    }
    engine::Object& canvas = level.GetObject();
    for (DragAndDropItem* item : canvas.FindAllInChildren<DragAndDropItem>()) {
        if (item->IsOnCustomer() || !item->RootTransform()) continue;
        DragAndDropCell* cell = CellOf(*item);
        if (!cell || dynamic_cast<level::CustomerCell*>(cell)) continue;
        items_.push_back({item, cell, item->ActiveAndEnabled() && Takes(item->HitImage()), false});
    }
    for (PlateCell* plate : canvas.FindAllInChildren<PlateCell>()) {
        DragAndDropItem* own = plate->Item();
        if (own && !own->IsOnCustomer() && own->GetObject().ActiveInHierarchy()) plates_.push_back({plate, own, false});
    }
    dispensers_ = canvas.FindAllInChildren<kitchen::OneTapCell>();
    boards_ = canvas.FindAllInChildren<kitchen::TapBoardCell>();
}

std::optional<Action> Planner::Serve(float now) {
    for (DragAndDropItem* wanted : wanted_) {
        for (const Item& ready : items_) {
            if (!ready.tappable || ready.cell->HasTargetGroups() || Resting(ready.item->GetObject(), now)) continue;
            if (wanted->Equals(ready.item)) return Make(Action::Kind::Tap, ready.item->GetObject(), "serve");
        }
    }
    return std::nullopt;
}

std::optional<Action> Planner::BinBurnt(float now) {
    for (const Item& burnt : items_)
        if (burnt.tappable && IsBurnt(*burnt.item) && !Resting(burnt.item->GetObject(), now))
            return Make(Action::Kind::DoubleTap, burnt.item->GetObject(), "bin a burnt item");
    return std::nullopt;
}

// A cooked item on a station where it would burn goes on at once when the station also sends to a
// holder that keeps it: the tap takes it through the holder onto a plate if one waits for it, and
// otherwise leaves it there, safe, until one does.
std::optional<Action> Planner::KeepWarm(float now) {
    for (const Item& cooked : items_) {
        if (!cooked.tappable || !IsCooked(*cooked.item) || Resting(cooked.item->GetObject(), now)) continue;
        if (!dynamic_cast<const kitchen::BurnableItemCell*>(cooked.cell)) continue;
        if (HasWarmerFor(*cooked.cell, *cooked.item))
            return Make(Action::Kind::Tap, cooked.item->GetObject(), "keep a cooked item warm");
    }
    return std::nullopt;
}

std::optional<Action> Planner::Advance(DragAndDropItem& wanted, float now) {
    const engine::Object* root = wanted.RootTransform();
    if (PlateCell* order = root ? root->FindInChildren<PlateCell>() : nullptr) return AdvanceDish(wanted, *order, now);
    if (InProgress(wanted)) return std::nullopt;
    return Produce(wanted, now);
}

std::optional<Action> Planner::AdvanceDish(DragAndDropItem& wanted, PlateCell& order, float now) {
    Plate* plate = FindPlateFor(order);
    if (!plate) return Produce(wanted, now);
    plate->reserved = true;
    for (size_t index = 0; index < LocationCount(order); ++index) {
        const DragAndDropItem* content = ContentAt(order, index);
        if (!content || ContentAt(*plate->plate, index) || !Accepts(*plate, *content)) continue;
        if (auto step = Supply(*content, *plate->plate, order, now)) return step;
    }
    return Roll(*plate, order, now);
}

std::optional<Action> Planner::Roll(const Plate& plate, const PlateCell& order, float now) const {
    auto* wrap = dynamic_cast<kitchen::RollablePlateCell*>(plate.plate);
    if (!wrap || wrap->Rolled() || !HoldsAllOf(*wrap, order) || Resting(wrap->GetObject(), now)) return std::nullopt;
    // A filling still landing keeps the wrap's cell from taking the stroke.
    if (!Takes(wrap->ImageOfTheCell())) return std::nullopt;
    return MakeSwipe(wrap->GetObject(), {kStrokeLength, -kStrokeLength}, "roll a wrap");
}

bool Planner::Accepts(const Plate& plate, const DragAndDropItem& content) const {
    return content.isMainItem || CarriesMain(*plate.plate);
}

Planner::Plate* Planner::FindPlateFor(const PlateCell& order) {
    const DragAndDropItem* orderItem = order.Item();
    if (!orderItem) return nullptr;
    // Of the plates that fit, the one furthest on, so that a dish half made is finished first.
    Plate* best = nullptr;
    size_t bestLaid = 0;
    for (Plate& candidate : plates_) {
        if (candidate.reserved) continue;
        if (!Fits(*candidate.plate, order)) continue;
        const size_t laidCount = LaidCount(*candidate.plate);
        if (!best || laidCount > bestLaid) {
            best = &candidate;
            bestLaid = laidCount;
        }
    }
    return best;
}

std::optional<Action> Planner::Supply(const DragAndDropItem& content, const PlateCell& plate, const PlateCell& order,
                                      float now) {
    Item* pending = nullptr;
    bool misrouted = false;
    for (Item& candidate : items_) {
        if (candidate.reserved || !(candidate.item->initialFoodTypeID == content.initialFoodTypeID)) continue;
        if (candidate.item->RootTransform()->FindInParents<kitchen::LocationHolder>()) continue;  // on a dish
        const bool ready = candidate.tappable && content.Equals(candidate.item);
        if (ready && Reaches(*candidate.cell, plate.GetObject()) && !Resting(candidate.item->GetObject(), now)) {
            // Sent now, it would land on and spoil a dish that another order is building or could
            // still have: wait until that one is on. A dish that nobody can have takes it as well.
            const PlateCell* routed = RoutedPlate(*candidate.item, *candidate.cell, plate.GetObject());
            if (routed && routed != &plate && !Fits(*routed, order) && (Claimed(*routed) || Wanted(*routed))) {
                misrouted = true;
                continue;
            }
            candidate.reserved = true;
            return Make(Action::Kind::Tap, candidate.item->GetObject(), "send to a plate");
        }
        if (!ready && !pending) pending = &candidate;
    }
    if (misrouted && !pending) return std::nullopt;
    if (pending) {
        pending->reserved = true;  // cooking: wait for it rather than start another
        // A dish that goes onto another is built where it lies.
        const engine::Object* root = content.RootTransform();
        if (const PlateCell* inner = root ? root->FindInChildren<PlateCell>() : nullptr)
            return AdvanceDish(const_cast<DragAndDropItem&>(content), const_cast<PlateCell&>(*inner), now);
        return std::nullopt;
    }
    return Produce(content, now);
}

std::optional<Action> Planner::Produce(const DragAndDropItem& wanted, float now) {
    if (auto cut = Cut(wanted, now)) return cut;
    for (kitchen::OneTapCell* dispenser : dispensers_) {
        if (!(dispenser->foodTypeID == wanted.initialFoodTypeID) || !dispenser->ActiveAndEnabled()) continue;
        const auto* prepared = dynamic_cast<const kitchen::SlotPreparedOneTapCell*>(dispenser);
        if (prepared && prepared->GetWaitingTime() > 0) return std::nullopt;
        if (!Takes(dispenser->ImageOfTheCell()) || !HasRoom(*dispenser) || Resting(dispenser->GetObject(), now))
            continue;
        if (const auto* doner = dynamic_cast<const kitchen::DonerMachine*>(dispenser)) {
            auto* listener = dispenser->GetObject().FindInChildren<kitchen::SwipeListener>();
            const auto stroke = AwaitedStroke(*doner);
            if (!listener || !stroke) return std::nullopt;  // still roasting or busy: wait
            return MakeSwipe(listener->GetObject(), *stroke, "work the " + wanted.initialFoodTypeID.ToString());
        }
        return Make(Action::Kind::Tap, dispenser->GetObject(), "start a " + wanted.initialFoodTypeID.ToString());
    }
    return std::nullopt;
}

// A kind that a board cuts out of another: chop what lies on a board ready for it, or send a
// whole one from where it can reach a free board.
std::optional<Action> Planner::Cut(const DragAndDropItem& wanted, float now) {
    auto cutsInto = [&](const DragAndDropItem& item) {
        const auto* cut = item.GetObject().Get<kitchen::TapBehaviour>();
        return cut && !cut->KeepTheSameFoodType && cut->afterTapType == wanted.initialFoodTypeID;
    };
    for (kitchen::TapBoardCell* board : boards_) {
        if (!board->ActiveAndEnabled() || !board->ReadyToStartTap()) continue;
        const engine::Object* root = board->RootTransform();
        const auto* lying = root ? root->FindInChildren<DragAndDropItem>() : nullptr;
        if (!lying || !cutsInto(*lying)) continue;
        Action chop = Make(Action::Kind::Tap, board->GetObject(), "chop on a board");
        chop.repeatable = true;
        return chop;
    }
    for (Item& whole : items_) {
        if (whole.reserved || !whole.tappable || dynamic_cast<kitchen::TapBoardCell*>(whole.cell)) continue;
        if (!cutsInto(*whole.item) || Resting(whole.item->GetObject(), now)) continue;
        for (kitchen::TapBoardCell* board : boards_) {
            const engine::Object* root = board->RootTransform();
            if (!board->ActiveAndEnabled() || !root || root->FindInChildren<DragAndDropItem>() ||
                !Reaches(*whole.cell, board->GetObject()))
                continue;
            whole.reserved = true;
            return Make(Action::Kind::Tap, whole.item->GetObject(), "send to a board");
        }
    }
    return std::nullopt;
}

bool Planner::InProgress(const DragAndDropItem& wanted) {
    for (kitchen::OneTapCell* dispenser : dispensers_) {
        const auto* prepared = dynamic_cast<const kitchen::SlotPreparedOneTapCell*>(dispenser);
        if (prepared && prepared->foodTypeID == wanted.initialFoodTypeID && prepared->GetWaitingTime() > 0) return true;
    }
    for (Item& candidate : items_) {
        if (candidate.reserved || !(candidate.item->initialFoodTypeID == wanted.initialFoodTypeID)) continue;
        candidate.reserved = true;
        return true;
    }
    return false;
}

bool Planner::Claimed(const PlateCell& plate) const {
    for (const Plate& candidate : plates_)
        if (candidate.plate == &plate) return candidate.reserved;
    return false;
}

bool Planner::Resting(const engine::Object& target, float now) const {
    auto rest = resting_.find(&target);
    return rest != resting_.end() && now < rest->second;
}

Action Planner::Make(Action::Kind kind, engine::Object& target, std::string reason) const {
    Action action;
    action.kind = kind;
    action.target = target;
    action.reason = std::move(reason);
    return action;
}

Action Planner::MakeSwipe(engine::Object& target, glm::vec2 stroke, std::string reason) const {
    Action action = Make(Action::Kind::Swipe, target, std::move(reason));
    action.stroke = stroke;
    return action;
}

}  // namespace bot
