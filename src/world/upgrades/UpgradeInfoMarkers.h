#pragma once
// Marks of the info box's texts: the headers that name a quantity, and the value texts.

#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace world {

// A header text of the info box; the first names the shown quantity.
class UpgradeInfoHeader : public engine::Component {
public:
    static void Describe(engine::Fields<UpgradeInfoHeader>&) {}
};

// A value text of the info box: current and next value of a quantity.
class UpgradeInfoText : public engine::Component {
public:
    static void Describe(engine::Fields<UpgradeInfoText>&) {}
};

}  // namespace world
