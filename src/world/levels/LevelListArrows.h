#pragma once
// Developer arrows beside the level list.

#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace world {

// Hides its object at start unless the developer options panel asks for the level list's arrows.
class LevelListArrows : public engine::Component {
public:
    static void Describe(engine::Fields<LevelListArrows>&) {}

protected:
    void Start() override;
};

}  // namespace world
