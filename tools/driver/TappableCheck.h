#pragma once
// Whether every thing a player taps is big enough for a finger and nothing lies over it.

#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace driver {

// Looks at what is showing now: every object that answers a tap (a dispenser, an item, a plate, a
// seat's tip, the bin, a button of the HUD) through the graphics that take pointers for it. Its
// touch area, the bounds of those graphics, must be at least `kMinimumSize` canvas units each way,
// lie on screen, and a finger-sized square at its centre must reach it rather than something above.
// While a popup's dim covers the whole screen, only the popup's own targets are looked at: the
// menus under it are out of reach by design.
class TappableCheck {
public:
    static constexpr float kMinimumSize = 110;

    // One thing a player cannot tap well, and why.
    struct Fault {
        std::string path;
        std::string problem;
    };

    // Every showing tap target; the faults of those that fail.
    std::vector<Fault> Run();
    // How many tap targets the last run looked at.
    size_t Checked() const { return targets_.size(); }
    // Each target of the last run with its touch area's size, for a reader checking by eye.
    const std::vector<std::string>& Targets() const { return targets_; }

private:
    std::vector<std::string> targets_;
};

}  // namespace driver
