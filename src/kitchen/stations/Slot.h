#pragma once
// Markers on kitchen machines: the root of a machine, and a station that waits for its plate.

#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace kitchen {

// Marks the root object of one kitchen machine. Slot groups count their machines by it, and a
// station finds its own machine's cells through it.
class Slot : public engine::Component {
public:
    static void Describe(engine::Fields<Slot>&) {}
};

// Switches a cooking station on the same object to wait until the plate carried by its item is
// full before it starts cooking.
class DelayedPreparationCell : public engine::Component {
public:
    static void Describe(engine::Fields<DelayedPreparationCell>&) {}
};

}  // namespace kitchen
