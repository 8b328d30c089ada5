#pragma once
// A scene of one map opens straight on that map's level list.

#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace world {

// In a scene whose name holds "Map", the map of that number becomes the current one and its
// level list shows after a short moment.
class MapCreationScene : public engine::Component {
public:
    static constexpr float kDelay = 0.6f;

    static void Describe(engine::Fields<MapCreationScene>&) {}

protected:
    void Start() override;

private:
    engine::Routine ShowLevelMenu();
};

}  // namespace world
