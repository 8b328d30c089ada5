#pragma once
// An empty marker component of the start-up scene.

#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace data {

class GameInitializer : public engine::Component {
public:
    static void Describe(engine::Fields<GameInitializer>&) {}
};

}  // namespace data
