#pragma once
// The level bot's mind: from what the screen shows, the next tap that brings an order nearer.

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace kitchen {
class DragAndDropCell;
class DragAndDropItem;
class OneTapCell;
class PlateCell;
class TapBoardCell;
}  // namespace kitchen

namespace level {
class GamePlayController;
}

namespace bot {

// One thing to do with the finger. A double tap or a swipe counts as one action; a swipe presses
// on the target and strokes by `stroke` canvas units (y up).
struct Action {
    enum class Kind { Tap, DoubleTap, Swipe };
    Kind kind = Kind::Tap;
    engine::Ref<engine::Object> target;
    glm::vec2 stroke{0, 0};
    std::string reason;
    // A tap that changes nothing visible but counts (a chop on a board) may follow at once.
    bool repeatable = false;
};

// Picks the next tap in a running level the way a player would think about it: serve what is
// ready, to the least patient first; otherwise bring a waiting order's dish one step on (send a
// cooked or raw content to a plate that still lacks it, lay a plate, start cooking something
// nobody is making yet, send something to a cutting board and chop it); bin what has burnt; move
// cooked food off a station where it would burn when that station also sends to holders that keep
// cooked food. A dish that itself goes onto a dish (a wrap onto a tray) is built the same way first,
// and rolled with a swipe once it holds what the order shows; a swipe-worked dispenser is stroked
// the way its phase asks. A tap sends an item to the first plate of a group that takes it, not to
// the one the cook has in mind, so nothing is sent that would land on, and spoil, a dish that
// another order is building or could still have. What a dispenser makes, where a cell sends what it holds and which
// plates a group holds are read from the kitchen itself, and items are compared with the orders by the game's own order
// matching, so nothing here knows a particular map.
class Planner {
public:
    // The next action, or none when waiting is best. `now` is the level's game time.
    std::optional<Action> Next(level::GamePlayController& level, float now);
    // An action that changed nothing is not tried again for a while.
    void Tried(const Action& action, float now);

private:
    struct Item {
        kitchen::DragAndDropItem* item = nullptr;
        kitchen::DragAndDropCell* cell = nullptr;
        bool tappable = false;
        bool reserved = false;
    };
    struct Plate {
        kitchen::PlateCell* plate = nullptr;
        kitchen::DragAndDropItem* item = nullptr;
        bool reserved = false;
    };

    void Look(level::GamePlayController& level);
    std::optional<Action> Serve(float now);
    std::optional<Action> BinBurnt(float now);
    std::optional<Action> KeepWarm(float now);
    std::optional<Action> Advance(kitchen::DragAndDropItem& wanted, float now);
    std::optional<Action> AdvanceDish(kitchen::DragAndDropItem& wanted, kitchen::PlateCell& order, float now);
    std::optional<Action> Supply(const kitchen::DragAndDropItem& content, const kitchen::PlateCell& plate,
                                 const kitchen::PlateCell& order, float now);
    std::optional<Action> Produce(const kitchen::DragAndDropItem& wanted, float now);
    std::optional<Action> Roll(const Plate& plate, const kitchen::PlateCell& order, float now) const;
    std::optional<Action> Cut(const kitchen::DragAndDropItem& wanted, float now);
    Plate* FindPlateFor(const kitchen::PlateCell& order);
    bool Accepts(const Plate& plate, const kitchen::DragAndDropItem& content) const;
    bool InProgress(const kitchen::DragAndDropItem& wanted);
    bool Resting(const engine::Object& target, float now) const;
    // Whether a more urgent order already builds on the plate.
    bool Claimed(const kitchen::PlateCell& plate) const;
    // Whether some waiting order could still be built on the plate.
    bool Wanted(const kitchen::PlateCell& plate) const;
    Action Make(Action::Kind kind, engine::Object& target, std::string reason) const;
    Action MakeSwipe(engine::Object& target, glm::vec2 stroke, std::string reason) const;

    std::vector<kitchen::DragAndDropItem*> wanted_;
    std::vector<Item> items_;
    std::vector<Plate> plates_;
    std::vector<kitchen::OneTapCell*> dispensers_;
    std::vector<kitchen::TapBoardCell*> boards_;
    // Targets that answered nothing, with the game time until which they rest.
    std::unordered_map<const engine::Object*, float> resting_;
};

}  // namespace bot
